import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Vistrel
import Vistrel.Controls
import Vistrel.Style
import Vistrel.Widgets

// The direct-search tile: a query typed here opens the chosen web search service in the
// browser, through the host's checked opener. Its page chooses the service.
VxWidget {
    id: root

    readonly property var directSearch: monitor?.directSearch ?? null
    readonly property int engine: directSearch ? directSearch.searchEngine : -1
    readonly property bool isChatGpt: engine === VxDirectSearch.ChatGPT
    readonly property var engineIcons: ["Property 1=google.svg", "Property 1=chatgpt.svg", "Property 1=bing.svg",
                                        "Property 1=bai.svg", "Property 1=youtbue.svg"]
    // The usage event names the service, never the query.
    readonly property var engineEventNames: ["google", "chatgpt", "bing", "baidu", "youtube"]
    readonly property bool knownEngine: engine >= 0 && engine < engineIcons.length
    // The last search was not opened (the address was refused): the text stays, marked, until
    // the user changes it or the service.
    property bool searchRefused: false

    onEngineChanged: searchRefused = false

    text: qsTr("Direct Search")
    targetWidth: 308
    targetHeight: 48

    function imageUrl(fileName) {
        return fileName === "" ? "" : VxContext.resolvedResourceUrl("qrc:/images/packages/" + fileName, root,
                                                                    VxStyle.colorScheme)
    }
    /**
     * Opens the query in the browser, clears the field and reports the search. When nothing was
     * opened (the address refused, no browser), the user's text stays, marked, no search is
     * reported, and the window says that the page could not be opened.
     */
    function startSearch() {
        if (!directSearch || !knownEngine)
            return
        if (!VxContext.openExternalUrl(directSearch.searchUrl(queryField.text))) {
            searchRefused = true
            return
        }
        searchRefused = false
        queryField.clear()
        directSearch.fireCustomEvent(VxDataCollection.ACT_DIRECT_SEARCH, engineEventNames[engine],
                                     VxDataCollection.SOURCE_USER)
    }

    onClicked: {
        queryField.clear()
        openPage()
    }

    Image {
        objectName: "engineIcon"
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        sourceSize: Qt.size(60, 60)
        source: root.knownEngine ? root.imageUrl(root.engineIcons[root.engine]) : ""
    }

    TextField {
        id: queryField
        objectName: "queryField"
        x: 12 + 30 + 4
        anchors.verticalCenter: parent.verticalCenter
        width: searchButton.x - x - 4
        height: 17
        padding: 0
        font.pixelSize: 10
        background: null
        // A refused search shows in the warning colour, the placeholder too (ChatGPT takes no text).
        color: root.searchRefused ? VxStyle.controlPalette.textWarning : VxStyle.controlPalette.textDefault
        placeholderTextColor: root.searchRefused ? VxStyle.controlPalette.textWarning
                                                 : VxStyle.controlPalette.textDisabled
        enabled: !root.isChatGpt
        placeholderText: root.isChatGpt ? qsTr("Try ChatGPT") : qsTr("Direct Search")
        // Return searches, and only that: the tile around the field would open its page too.
        Keys.onReturnPressed: (event) => { event.accepted = true; root.startSearch() }
        Keys.onEnterPressed: (event) => { event.accepted = true; root.startSearch() }
        onTextChanged: root.searchRefused = false
    }

    VxImageButton {
        id: searchButton
        objectName: "searchButton"
        anchors.right: parent.right
        anchors.rightMargin: 3 + (chevron.visible ? chevron.width + 11 : 0)
        anchors.verticalCenter: parent.verticalCenter
        width: 30
        height: 30
        imageSource: VxImageSource {
            normal: root.knownEngine ? root.imageUrl(root.isChatGpt ? "icon30_arrow.svg" : "icon30_search.svg") : ""
        }
        onClicked: root.startSearch()
    }

    Image {
        id: chevron
        objectName: "chevron"
        anchors.right: parent.right
        anchors.rightMargin: 11
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 20
        visible: root.hovered
        source: VxContext.resolvedResourceUrl("qrc:/images/shared/8_right_normal.svg", root, VxStyle.colorScheme)
    }

    page: Component {
        VxPage {
            leftPadding: 16
            rightPadding: 16
            topPadding: 18
            bottomPadding: 18

            ColumnLayout {
                width: 302
                spacing: 12

                PageTitle {
                    Layout.fillWidth: true
                    text: qsTr("Direct Search")
                }
                VxSeparator { Layout.fillWidth: true }
                RowLayout {
                    Layout.fillWidth: true
                    VxText {
                        Layout.fillWidth: true
                        text: qsTr("Direct Search by")
                    }
                    VxComboBox {
                        objectName: "engineCombo"
                        Layout.minimumWidth: 101
                        Layout.preferredHeight: 20
                        fitToWidestText: true
                        model: [qsTr("Google"), qsTr("ChatGPT"), qsTr("Bing"), qsTr("Baidu"), qsTr("YouTube")]
                        currentIndex: root.engine
                        onActivated: (index) => {
                            if (root.directSearch)
                                root.directSearch.searchEngine = index
                        }
                    }
                }
            }
        }
    }
}
