import QtQuick
import Vistrel
import Vistrel.Settings

// Home page of a third-generation controller: one entry per key beside the controller's picture.
// While the monitor pairs with a controller, the channel entry gives way to an entry that only
// shows the channel being paired.
VxSettingControllerPage {
    id: root

    readonly property var tolvane: monitor?.tolvane ?? null
    readonly property var shortcutKey: getKeySetting(VxTolvane.Shortcut123)
    readonly property var loopingKey: getKeySetting(VxTolvane.Looping)
    readonly property var dialKey: getKeySetting(VxTolvane.Dial)
    readonly property var channelKey: getKeySetting(VxTolvane.Channel)
    readonly property bool pairing: channelKey?.isPairingMode ?? false

    /** The controller picture `name` ("tvk_gen3_front_1") in the set of this monitor's controller. */
    function pictureUrl(name) {
        const folder = tolvane && tolvane.type === VxTolvane.TypeGen3_Fenwel ? "tvk_gen3_black/" : "tvk_gen3/"
        return VxContext.resolvedResourceUrl("qrc:/images/packages/" + folder + name + ".png", root)
    }
    /** The picture of the channel set to `category` ("1" to "3"); empty for any other. */
    function channelPictureUrl(category) {
        return ["1", "2", "3"].indexOf(category) >= 0 ? pictureUrl("tvk_gen3_channel_" + category) : ""
    }
    function entryTitle(keyText, detail) {
        return qsTr("%1: %2").arg(keyText).arg(detail)
    }
    function keyText(name) { return translator ? translator.tolvaneKey(name) : name }
    function categoryText(key) {
        const category = key ? key.category : ""
        return translator ? translator.tolvaneCategory(category) : category
    }

    defaultImageUrl: pictureUrl("tvk_gen3_front_original")

    model: [
        VxSettingControllerPage.Element {
            objectName: "shortcutEntry"
            title: root.entryTitle(root.keyText("Shortcut123"), root.categoryText(root.shortcutKey))
            imageUrl: root.pictureUrl("tvk_gen3_front_123")
            innerPage: Component { InnerPageGen3Shortcut123 {} }
        },
        VxSettingControllerPage.Element {
            id: loopingEntry
            objectName: "loopingEntry"
            readonly property string keyName: root.keyText(root.loopingKey ? root.loopingKey.loopingKeyType : "Looping")
            title: root.entryTitle(keyName, root.categoryText(root.loopingKey))
            imageUrl: root.pictureUrl("tvk_gen3_front_dot")
            innerPage: Component { InnerPageGen3Looping { title: loopingEntry.keyName } }
        },
        VxSettingControllerPage.Element {
            objectName: "dialEntry"
            title: root.entryTitle(root.keyText("Dial"), root.categoryText(root.dialKey))
            imageUrl: root.pictureUrl("tvk_gen3_front_o")
            innerPage: Component { InnerPageGen3Dial {} }
        },
        VxSettingControllerPage.Element {
            objectName: "channelEntry"
            title: root.entryTitle(root.keyText("Channel"), root.categoryText(root.channelKey))
            imageUrl: root.channelPictureUrl(root.channelKey ? root.channelKey.category : "")
            innerPage: Component { InnerPageGen3Channel {} }
            visible: !root.pairing
        },
        VxSettingControllerPage.Element {
            objectName: "pairingChannelEntry"
            title: root.entryTitle(root.keyText("Pairing Channel"), root.channelKey ? root.channelKey.channel : "")
            enabled: false
            visible: root.pairing
        }
    ]
}
