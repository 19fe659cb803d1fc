import QtQuick
import QtQuick.Controls.Basic
import Vistrel.Style

// A scrolling area with thin scroll bars that appear only when the content overflows.
ScrollView {
    id: control

    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    ScrollBar.vertical.interactive: contentHeight > height
}
