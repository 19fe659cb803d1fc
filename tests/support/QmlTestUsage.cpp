/*
 * Turns the recorded usage events into variant maps that QML can read, keeping their recorded
 * order, and empties the shared record on request.
 */
#include "QmlTestUsage.h"

#include <VxDataCollection.h>

QVariantList QmlTestUsage::events(int action) const
{
    QVariantList list;
    for (const VxUsageEvent &event : VxDataCollection::recordedEvents()) {
        // Any negative action, such as the default -1, switches the filter off; with 37, events of
        // every other action are skipped.
        if (action >= 0 && event.action != action)
            continue;
        // A kind other than OnOff is written as "custom".
        list.append(QVariantMap{
            {QStringLiteral("kind"),
             event.kind == VxUsageEvent::Kind::OnOff ? QStringLiteral("onoff") : QStringLiteral("custom")},
            {QStringLiteral("action"), event.action},
            {QStringLiteral("source"), event.source},
            {QStringLiteral("value"), event.value},
            {QStringLiteral("parameters"), event.parameters},
            {QStringLiteral("moduleName"), event.moduleName},
            {QStringLiteral("modelName"), event.modelName},
            {QStringLiteral("serialNumber"), event.serialNumber},
            {QStringLiteral("packageName"), event.packageName},
        });
    }
    return list;
}

void QmlTestUsage::clear()
{
    VxDataCollection::clearRecordedEvents();
}

#include "moc_QmlTestUsage.cpp"
