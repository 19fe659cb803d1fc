import QtQuick

// The audio tile with the monitor's and the system's volume (see VxVolumeWidgetBase).
VxVolumeWidgetBase {
    macosVariant: false
}
