// The QML modules the window's controls and the packages' widgets are made of, with the Qt
// modules they build on. The host compiles this file while its first frame renders and waits
// for it before the packages load: the QML loader thread has the GUI thread initialise every
// plug-in it loads and waits for it meanwhile, so the plug-ins are all in before loading the
// packages and attaching the monitors hold the GUI thread. Nothing is made from it.
// Vistrel.Popups is left out: only the focus-action editors, which compile once the tiles are
// shown, and a settings section use it, and its plug-in would hold up the window's first tiles.
import QtQml
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Templates
import QtQuick.Window
import Qt.labs.folderlistmodel
import Qt.labs.platform
import Qt.labs.qmlmodels
import Vistrel
import Vistrel.BrightnessSync
import Vistrel.Controls
import Vistrel.Settings
import Vistrel.Style
import Vistrel.Tools
import Vistrel.Widgets

QtObject {}
