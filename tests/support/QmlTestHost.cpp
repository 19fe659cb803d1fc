/*
 * Hooks into the VxContext singleton so that requests from QML end up in plain records which tests
 * read back. The constructor installs a URL opener and two signal handlers; the menu-bar bands are
 * read afresh from VxContext on each call.
 */
#include "QmlTestHost.h"

#include <VxContext.h>

#include <QtDebug>

QmlTestHost::QmlTestHost(QmlTestFixture *fixture)
    : QmlTestFacet(fixture)
{
    // Links are recorded, never handed to a browser.
    VxContext::instance()->setExternalUrlOpener([this](const QUrl &url) {
        m_openedUrls.append(url.toString());
        return m_browserAnswers;
    });
    connect(VxContext::instance(), &VxContext::monitorListUpdateRequested, this, [this] { ++m_monitorListChecks; });
    connect(VxContext::instance(), &VxContext::settingsRequested, this,
            [this](int page) { m_openedSettings.append(page); });
}

QmlTestHost::~QmlTestHost()
{
    // The opener captures this, so it is replaced by an empty one before the object goes. The two
    // signal connections end with their receiver.
    VxContext::instance()->setExternalUrlOpener({});
}

void QmlTestHost::setActAsMacos(bool actAsMacos)
{
    VxContext::instance()->setActAsMacos(actAsMacos);
}

QList<QObject *> QmlTestHost::shownTrayBands() const
{
    QList<QObject *> shown;
    for (QObject *band : VxContext::instance()->trayBands()) {
        if (band->property("visible").toBool())
            shown.append(band);
    }
    return shown;
}

bool QmlTestHost::triggerTrayBand(int index)
{
    const QList<QObject *> shown = shownTrayBands();
    // The index counts visible bands only: with one hidden band followed by two visible ones,
    // index 0 is the second band of VxContext.
    if (index < 0 || index >= shown.size()) {
        qWarning() << "[QmlTestFixture] no shown menu-bar band" << index;
        return false;
    }
    QMetaObject::invokeMethod(shown.at(index), "triggered");
    drain();
    return true;
}

void QmlTestHost::reset()
{
    VxContext::instance()->setActAsMacos(false);
    m_openedUrls.clear();
    m_browserAnswers = true;
    m_openedSettings.clear();
    m_monitorListChecks = 0;
}

#include "moc_QmlTestHost.cpp"
