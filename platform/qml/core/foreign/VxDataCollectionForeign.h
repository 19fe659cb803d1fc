#pragma once

#include <VxDataCollection.h>

#include <QtQml/qqml.h>

// Makes the usage-event vocabulary (VxDataCollection.SOURCE_USER, .ACT_VOLUME ...) reachable from QML.
namespace VxDataCollectionForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(VxDataCollection)
QML_NAMED_ELEMENT(VxDataCollection)
} // namespace VxDataCollectionForeign
