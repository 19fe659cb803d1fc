#pragma once

#include "VxSharedExport.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <functional>

class QMimeData;

/**
 * The frontmost application of the simulated desktop, as the synthetic copy and paste
 * keystrokes of VxPlatform reach it. It holds a selection: the copy keystroke puts it on the
 * system clipboard (with nothing selected the clipboard stays as it is, as in a real
 * application). The paste keystroke records what the system clipboard held at that moment.
 *
 * Keystrokes may come from any thread. The system clipboard is only touched on the GUI
 * thread: a keystroke from a worker hands the clipboard work over to it and returns once done.
 */
class VXSHARED_EXPORT VxFrontApplication
{
public:
    /** Clipboard or selection content: the bytes of each mime format, by format. */
    using Content = QMap<QString, QByteArray>;

    /** The formats and bytes of `data`; empty for null. */
    static Content contentOf(const QMimeData *data);
    /** A new mime object holding `content`; the caller owns it. */
    static QMimeData *mimeDataOf(const Content &content);

    /** What the application has selected; empty content selects nothing. */
    void setSelection(const Content &selection);
    /** Selects plain text. */
    void setSelectedText(const QString &text);
    Content selection() const;

    /** What the system clipboard held at each paste keystroke, oldest first. */
    QList<Content> pastes() const;
    /** The plain text of each paste (empty for content without text), oldest first. */
    QStringList pastedTexts() const;
    /** How many copy keystrokes arrived. */
    int copyCount() const;

    /** Nothing selected, nothing recorded. */
    void reset();

    /** The system copy keystroke: the selection, if any, goes onto the system clipboard. */
    void receiveCopyKeystroke();
    /** The system paste keystroke: records what the system clipboard holds. */
    void receivePasteKeystroke();

private:
    /** Runs `fn` on the GUI thread; false (with a warning) when there is no GUI application. */
    static bool onGuiThread(const std::function<void()> &fn);

    mutable QMutex m_mutex;
    Content m_selection;
    QList<Content> m_pastes;
    int m_copyCount = 0;
};
