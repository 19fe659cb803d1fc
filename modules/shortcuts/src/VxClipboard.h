#pragma once

#include <QObject>

#include <memory>

class QClipboard;
class QMimeData;
class XDispatch;
class XTimer;

/**
 * A second, private clipboard behind the extra copy and paste shortcuts.
 *
 * Extra copy takes what the frontmost application would copy into the private store and leaves
 * the system clipboard as the user had it; extra paste pastes the private store into the
 * frontmost application and then puts the system clipboard back. Both save the system
 * clipboard, have the platform send the system copy or paste keystroke, and restore the saved
 * content after fixed delays:
 *
 * - copy: keystroke 100 ms after the call, the clipboard checked 300, 600 and 900 ms after the
 *   keystroke; on a change the private store takes it and the system clipboard is restored
 *   100 ms later. Content that never changes the clipboard (the same text copied again) is
 *   taken as it stands at 1200 ms after the keystroke, with nothing to restore.
 * - paste: the private store goes onto the system clipboard at once, the keystroke follows
 *   100 ms later, the system clipboard is restored 300 ms after the keystroke.
 *
 * One saved copy serves both, so presses that would overlap are ignored: a copy while a copy
 * or a paste is under way, a paste while a copy is under way or before anything was copied.
 * Every delay follows XClock. The private store stays in memory only.
 *
 * Lives on the GUI thread; the paste keystroke is sent from the clipboard's own queue
 * "VxClipboard". Destroying the clipboard drops every step still pending.
 */
class VxClipboard : public QObject
{
    Q_OBJECT

public:
    explicit VxClipboard(QObject *parent = nullptr);
    ~VxClipboard() override;

    /** Starts an extra copy; ignored while a copy or a paste is under way. */
    void independentCopy();
    /** Starts an extra paste; ignored without private content or while a copy or a paste is under way. */
    void independentPaste();

    /** True from independentCopy() until the system clipboard was restored or the copy gave up. */
    bool isCopying() const { return m_copy != CopyStep::Idle; }
    /** True from independentPaste() until the system clipboard was restored. */
    bool isPasting() const { return m_pasting; }
    /** The private store; null before the first extra copy finished. */
    const QMimeData *privateContent() const { return m_privateCopy.get(); }

    /** The queue the paste keystroke is sent from; tests drain it. */
    XDispatch *dispatch() const { return m_queue.get(); }

    /** Delays of the extra copy and paste, in milliseconds of XClock. */
    static constexpr int KeystrokeDelayMs = 100;
    static constexpr int PollIntervalMs = 300;
    static constexpr int RestoreAfterCopyMs = 100;
    static constexpr int RestoreAfterPasteMs = 300;
    /** Polls that look for a change; the one after them gives up. */
    static constexpr int ChangeChecks = 3;

Q_SIGNALS:
    /** An extra copy captured new content into the private store. */
    void independentCopyChanged();

private:
    enum class CopyStep {
        Idle,
        WaitingForChange, // keystroke pending or sent, polls running
        RestorePending,   // content captured, system clipboard not yet restored
    };

    void sendCopyKeystroke();
    void pollClipboard();
    void restoreAfterCopy();
    void sendPasteKeystroke();
    void restoreAfterPaste();

    /** Saves what the system clipboard holds now, for the restore. */
    void backUpSystemClipboard();
    /** Puts a copy of `content` on the system clipboard. */
    void putOnSystemClipboard(const QMimeData *content);
    /** The system clipboard; null (with a warning) without a GUI application. */
    static QClipboard *systemClipboard();

    QClipboard *const m_clipboard = systemClipboard();
    std::unique_ptr<QMimeData> m_privateCopy; // the private store
    std::unique_ptr<QMimeData> m_backup;      // the system clipboard before the copy or paste
    CopyStep m_copy = CopyStep::Idle;
    bool m_pasting = false;
    int m_pollCount = 0;
    XTimer *m_pollTimer = nullptr; // child
    std::shared_ptr<XDispatch> m_queue;
};
