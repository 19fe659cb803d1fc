import QtQuick

// The accent colours of one series (package) in one colour scheme.
QtObject {
    property color seriesPrimary
    property color seriesPrimaryHover
    property color seriesPrimaryPressed
    property color seriesPrimaryDisable
    property color onSeriesPrimary      // text and icons drawn on the accent
    property color seriesSecondary      // light tint of the accent: selections, focus rings
}
