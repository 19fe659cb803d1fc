import QtQuick

// The colours of the host's controls in one colour scheme.
QtObject {
    property color bgPrimary        // window background
    property color bgSecondary      // tile and page background
    property color bgTertiary       // recessed areas: list boxes, strips
    property color bgHover
    property color bgPressed
    property color border
    property color separator
    property color textDefault
    property color textSecondary
    property color textDisabled
    property color textInverse
    property color textLink
    property color textWarning
    property color iconMainIcoDefault
    property color iconSystemIcoPrimary
    property color iconSystemIcoPrimaryHover
    property color iconSystemIcoPrimaryDisable
    property color mainButtonBg
    property color shadow
    property color valueDefault
    property color valueRed
    property color valueGreen
    property color valueBlue
    property color valueCyan
    property color valueMagenta
    property color valueYellow
    property color foregroundQuaternary // faint marks drawn over a value track
    property color bgMainBtnPrimary     // a tile's choice buttons while not chosen
    property color scenarioBrown        // the work scenario in charts and legends
    property color scenarioChromeYellow // the video scenario
    property color scenarioOrange       // the game scenario
    property color borderFramePrimaryDefault // the ring of round buttons floating over the desktop
    property color bgPushBtnPrimaryHover     // a push button's fill under the pointer
    property color bgElevationPrimary        // raised surfaces over other content
}
