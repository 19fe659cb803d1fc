/*
 * Feeds the simulated Focus platform and passes focus actions on to monitor models. Mode changes
 * go to the VxPlatformFocusMode singleton and are drained before the call returns, so a test can
 * check their effects on its next line. The actions are registered on the monitor model itself;
 * nothing is stored here.
 */
#include "QmlTestFocus.h"

#include <VxFocusAction.h>
#include <VxModelModuleInterface.h>
#include <VxMonitorModel.h>
#include <VxPlatform.h>
#include <VxPlatformFocusMode.h>

#include <QtDebug>

void QmlTestFocus::setModes(const QVariantList &modes)
{
    QList<QPair<QString, QString>> list;
    for (const QVariant &mode : modes) {
        if (mode.canConvert<QVariantMap>() && mode.toMap().contains(QStringLiteral("id"))) {
            const QVariantMap map = mode.toMap();
            list.append({map.value(QStringLiteral("id")).toString(), map.value(QStringLiteral("name")).toString()});
        } else {
            // A two-entry list gives id and name by position. value() past the end yields an
            // invalid QVariant, so ["work"] becomes the id "work" with an empty name.
            const QVariantList pair = mode.toList();
            list.append({pair.value(0).toString(), pair.value(1).toString()});
        }
    }
    VxPlatformFocusMode::instance()->setModes(list);
    drain();
}

void QmlTestFocus::setMode(const QString &modeId)
{
    VxPlatformFocusMode::instance()->setCurrentMode(modeId);
    drain();
}

void QmlTestFocus::setGrant(bool required, bool granted)
{
    // The requirement and the grant live in two singletons, and reset() below touches only the
    // first of them.
    VxPlatformFocusMode::instance()->setGrantRequired(required);
    VxPlatform::instance()->setFullDiskAccessGranted(granted);
}

QObject *QmlTestFocus::registerAction(QObject *monitor, const QString &modeId, QObject *module,
                                      const QVariantMap &properties)
{
    auto *model = qobject_cast<VxMonitorModel *>(monitor);
    auto *target = qobject_cast<VxModelModuleInterface *>(module);
    // qobject_cast gives null both for a null argument and for an object of another type, so one
    // check covers all four cases.
    if (!model || !target) {
        qWarning() << "[QmlTestFixture] registerAction needs a monitor and one of its modules";
        return nullptr;
    }
    return model->registerFocusAction(modeId, target, properties);
}

void QmlTestFocus::clearActions(QObject *monitor)
{
    if (auto *model = qobject_cast<VxMonitorModel *>(monitor))
        model->clearFocusActions();
}

void QmlTestFocus::reset()
{
    // The packages' Focus mirrors outlive the test: an empty mode list reaches them as a change.
    VxPlatformFocusMode::instance()->reset();
    VxPlatformFocusMode::instance()->setModes({});
}

#include "moc_QmlTestFocus.cpp"
