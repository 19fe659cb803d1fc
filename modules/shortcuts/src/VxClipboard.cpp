/*
 * Runs extra copy and extra paste as two chains of delayed steps around the one system clipboard.
 * Each entry point saves the current content in m_backup, marks its chain busy through m_copy or
 * m_pasting, and posts the next step. A copy continues through a keystroke, the poll timer and the
 * independentCopyChanged signal, while a paste hops to m_queue for its keystroke and back to the
 * main queue. The state is cleared only once m_backup is no longer needed, which is what lets the
 * next chain overwrite it.
 */
#include "VxClipboard.h"

#include <VxPlatform.h>
#include <VxUtils.h>
#include <XDispatch.h>
#include <XTimer.h>

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QMimeData>

VxClipboard::VxClipboard(QObject *parent)
    : QObject(parent)
    , m_pollTimer(new XTimer(this))
    , m_queue(std::make_shared<XDispatch>(QStringLiteral("VxClipboard")))
{
    m_pollTimer->setInterval(PollIntervalMs);
    connect(m_pollTimer, &XTimer::timeout, this, &VxClipboard::pollClipboard);
    // The restore hangs on the signal: without this connection a captured copy would stay in
    // RestorePending and block later copies and pastes.
    connect(this, &VxClipboard::independentCopyChanged, this, [this] {
        XDispatch::main()->postUniqueLater(this, QStringLiteral("recoverClipboard"), RestoreAfterCopyMs,
                                           [this] { restoreAfterCopy(); });
    });
}

VxClipboard::~VxClipboard()
{
    // A paste keystroke being sent finishes first; steps still waiting, here and on the main
    // queue, name this object and die with it.
    m_queue->stop();
}

QClipboard *VxClipboard::systemClipboard()
{
    // Runs from the initializer of the const member m_clipboard, so a null result lasts for the
    // object's whole life.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        qWarning() << "[VxClipboard] no system clipboard without a GUI application; extra copy and paste do nothing";
        return nullptr;
    }
    return QGuiApplication::clipboard();
}

void VxClipboard::backUpSystemClipboard()
{
    // Qt may invalidate the pointer from mimeData() when the clipboard changes, so the backup has
    // to be a copy of its own.
    m_backup.reset(VxUtils::copyMimeData(m_clipboard->mimeData(QClipboard::Clipboard)));
}

void VxClipboard::putOnSystemClipboard(const QMimeData *content)
{
    // setMimeData() takes ownership of what it is given; passing a copy leaves m_backup and
    // m_privateCopy with their unique_ptr.
    m_clipboard->setMimeData(VxUtils::copyMimeData(content), QClipboard::Clipboard);
}

void VxClipboard::independentCopy()
{
    if (!m_clipboard)
        return;
    if (m_copy != CopyStep::Idle || m_pasting) {
        // The saved clipboard is still needed for the restore under way.
        qInfo() << "[VxClipboard] extra copy ignored: a" << (m_pasting ? "paste" : "copy") << "is under way";
        return;
    }
    // The backup is also the baseline pollClipboard() compares with, so it must precede the
    // keystroke.
    backUpSystemClipboard();
    m_copy = CopyStep::WaitingForChange;
    XDispatch::main()->postUniqueLater(this, QStringLiteral("handleKeyEventChanged"), KeystrokeDelayMs,
                                       [this] { sendCopyKeystroke(); });
}

void VxClipboard::sendCopyKeystroke()
{
    VxPlatform::instance()->simulateCopy();
    m_pollCount = 0;
    m_pollTimer->start();
}

void VxClipboard::pollClipboard()
{
    if (m_copy != CopyStep::WaitingForChange) {
        m_pollTimer->stop();
        return;
    }
    const QMimeData *current = m_clipboard->mimeData(QClipboard::Clipboard);
    // The three comparing ticks enter with m_pollCount at 0, 1 and 2; the fourth finds 3 and falls
    // through to the code below.
    if (m_pollCount < ChangeChecks) {
        ++m_pollCount;
        if (VxUtils::isMimeDataEqual(current, m_backup.get()))
            return;
        m_pollTimer->stop();
        m_privateCopy.reset(VxUtils::copyMimeData(current));
        // Set before the signal, so a slot that calls independentPaste() is refused while m_backup
        // still awaits its restore.
        m_copy = CopyStep::RestorePending;
        Q_EMIT independentCopyChanged();
        return;
    }
    // The clipboard never changed: what was copied equals what it held, so take that.
    m_pollTimer->stop();
    m_privateCopy.reset(VxUtils::copyMimeData(current));
    m_copy = CopyStep::Idle;
}

void VxClipboard::restoreAfterCopy()
{
    putOnSystemClipboard(m_backup.get());
    m_copy = CopyStep::Idle;
}

void VxClipboard::independentPaste()
{
    if (!m_clipboard || !m_privateCopy || m_pasting)
        return;
    if (m_copy != CopyStep::Idle) {
        qInfo() << "[VxClipboard] extra paste ignored: a copy is under way";
        return;
    }
    // Has to come before putOnSystemClipboard(), which overwrites the content being saved.
    backUpSystemClipboard();
    m_pasting = true;
    putOnSystemClipboard(m_privateCopy.get());
    m_queue->postUniqueLater(this, QStringLiteral("handleKeyEventChanged"), KeystrokeDelayMs,
                             [this] { sendPasteKeystroke(); });
}

void VxClipboard::sendPasteKeystroke()
{
    // On the clipboard's own queue: only the platform call and a posting happen here.
    VxPlatform::instance()->simulatePaste();
    XDispatch::main()->postUniqueLater(this, QStringLiteral("pasteChanged"), RestoreAfterPasteMs,
                                       [this] { restoreAfterPaste(); });
}

void VxClipboard::restoreAfterPaste()
{
    putOnSystemClipboard(m_backup.get());
    m_pasting = false;
}

#include "moc_VxClipboard.cpp"
