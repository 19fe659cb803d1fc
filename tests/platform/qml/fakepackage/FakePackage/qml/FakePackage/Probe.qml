import QtQuick

// Stands for a package file: items created from here belong to "FakePackage".
Item {
    property alias child: inner
    Item { id: inner }
}
