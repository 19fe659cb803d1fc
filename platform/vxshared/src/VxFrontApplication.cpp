/*
 * Plays the application in front that answers copy and paste keystrokes through the system
 * clipboard. A copy puts the preset selection on the clipboard; a paste reads the clipboard and
 * appends what it held to a list that callers can query. The mutex guards selection, pastes and
 * copy counter, while the clipboard itself is used with the mutex released.
 */
#include "VxFrontApplication.h"

#include <XDispatch.h>

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QMimeData>
#include <QMutexLocker>

VxFrontApplication::Content VxFrontApplication::contentOf(const QMimeData *data)
{
    Content content;
    if (!data)
        return content;
    const QStringList formats = data->formats();
    for (const QString &format : formats)
        content.insert(format, data->data(format));
    return content;
}

QMimeData *VxFrontApplication::mimeDataOf(const Content &content)
{
    auto *data = new QMimeData;
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        data->setData(it.key(), it.value());
    return data;
}

void VxFrontApplication::setSelection(const Content &selection)
{
    QMutexLocker lock(&m_mutex);
    m_selection = selection;
}

void VxFrontApplication::setSelectedText(const QString &text)
{
    setSelection({{QStringLiteral("text/plain"), text.toUtf8()}});
}

VxFrontApplication::Content VxFrontApplication::selection() const
{
    QMutexLocker lock(&m_mutex);
    return m_selection;
}

QList<VxFrontApplication::Content> VxFrontApplication::pastes() const
{
    QMutexLocker lock(&m_mutex);
    return m_pastes;
}

QStringList VxFrontApplication::pastedTexts() const
{
    QStringList texts;
    // pastes() returns a copy, so decoding needs no lock. Content without text/plain gives an
    // empty string, which keeps the indexes in line with pastes().
    const QList<Content> all = pastes();
    for (const Content &content : all)
        texts << QString::fromUtf8(content.value(QStringLiteral("text/plain")));
    return texts;
}

int VxFrontApplication::copyCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_copyCount;
}

void VxFrontApplication::reset()
{
    QMutexLocker lock(&m_mutex);
    m_selection.clear();
    m_pastes.clear();
    m_copyCount = 0;
}

bool VxFrontApplication::onGuiThread(const std::function<void()> &fn)
{
    QCoreApplication *app = QCoreApplication::instance();
    // The cast also gives null for a missing application, so both cases return false without
    // running fn.
    if (!qobject_cast<QGuiApplication *>(app)) {
        qWarning() << "[VxFrontApplication] no system clipboard without a GUI application; keystroke ignored";
        return false;
    }
    // QClipboard belongs to the GUI thread; a worker's keystroke waits for it there.
    return XDispatch::runOnOwner(app, fn);
}

void VxFrontApplication::receiveCopyKeystroke()
{
    // Copied under the lock, which is dropped before the hop: a GUI thread waiting for m_mutex
    // would otherwise deadlock with a worker waiting for the GUI thread.
    Content selection;
    {
        QMutexLocker lock(&m_mutex);
        ++m_copyCount;
        selection = m_selection;
    }
    if (selection.isEmpty())
        return; // nothing selected: a real application leaves the clipboard alone
    onGuiThread([&selection] { QGuiApplication::clipboard()->setMimeData(mimeDataOf(selection)); });
}

void VxFrontApplication::receivePasteKeystroke()
{
    Content held;
    // An empty clipboard still counts as a paste and appends an empty Content; only a failed hop
    // records nothing.
    if (!onGuiThread([&held] { held = contentOf(QGuiApplication::clipboard()->mimeData()); }))
        return;
    QMutexLocker lock(&m_mutex);
    m_pastes.append(held);
}
