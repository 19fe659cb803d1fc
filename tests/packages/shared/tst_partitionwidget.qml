import QtQuick
import QtTest
import VistrelTest
import Vistrel
import OstraPackage

// The Desktop Partition tile and page on a simulated Ostra monitor: pictures, the layout grid,
// the editor's buttons, and what the main window's instance hands to the module's window object.
Item {
    id: scene
    width: 480
    height: 320

    Component {
        id: bareMonitor
        QtObject {}
    }

    WidgetTestCase {
        name: "PartitionWidget"
        packageName: "OstraPackage"
        widgetFile: "Widgets/VxPartitionWidget.qml"
        property var partition: null

        function init() {
            attach("OS27Q1")
            partition = monitor.partition
            verify(partition !== null)
        }
        function cleanup() {
            partition = null
            resetScene()
        }

        function visibleCells(page) {
            const cells = []
            for (const type of [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]) {
                const cell = findChild(page, "partitionCell" + type)
                if (cell !== null && cell.visible)
                    cells.push(type)
            }
            return cells
        }
        /** Opens the editor on the current layout and saves it as it stands, as "Save as" does. */
        function saveCustomLayout() {
            const view = partition.view
            view.adjustCustomPartitions()
            verify(view.isAdjusting)
            view.finishCustomPartitions(true)
            fixture.clock.advance(100)
        }
        function fileOf(url) {
            const text = decodeURIComponent(url.toString())
            return text.substring(text.lastIndexOf("/") + 1)
        }

        function test_togglePicturesFollowTheType_data() {
            return [
                { tag: "halves stacked", type: 1, file: "btn_dp_a" },
                { tag: "halves side by side", type: 2, file: "btn_dp_b" },
                { tag: "quarters", type: 4, file: "btn_dp_d" },
                { tag: "one and three", type: 10, file: "btn_dp_j" },
                { tag: "no partition: the first picture", type: 0, file: "btn_dp_a" },
            ]
        }
        function test_togglePicturesFollowTheType(data) {
            createWidget()
            partition.type = data.type
            compare(widget.currentType, data.type)
            compare(fileOf(widget.widgetImage.normal), data.file + ".svg")
            compare(fileOf(widget.widgetImage.checked), data.file + "_active.svg")
            verify(VxContext.urlFileExists(widget.widgetImage.normal), widget.widgetImage.normal)
            verify(VxContext.urlFileExists(widget.widgetImage.checked), widget.widgetImage.checked)
        }

        function test_savedLayoutShowsInGridAndOnTheToggle() {
            createWidget()
            const page = openPage(widget)
            compare(visibleCells(page), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10])
            verify(!findChild(page, "partitionDeleteButton").visible)

            saveCustomLayout()

            compare(partition.type, 11)
            compare(visibleCells(page), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11])
            verify(findChild(page, "partitionCell11").checked)
            verify(findChild(page, "partitionDeleteButton").visible)
            // The module's own files, named without a doubled slash.
            const normal = widget.widgetImage.normal.toString()
            const checked = widget.widgetImage.checked.toString()
            compare(fileOf(normal), "O_DP_custom1_=nor.svg")
            compare(fileOf(checked), "O_DP_custom1_=active.svg")
            verify(normal.indexOf("//O_DP") < 0, normal)
            verify(VxContext.urlFileExists(normal), normal)
            verify(VxContext.urlFileExists(checked), checked)
        }

        function test_customizeNeedsAFreeSlot() {
            createWidget()
            const page = openPage(widget)
            const customize = findChild(page, "partitionCustomizeButton")
            verify(customize.enabled)
            saveCustomLayout()
            verify(customize.enabled)
            saveCustomLayout()
            compare(visibleCells(page), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12])
            verify(!customize.enabled)
        }

        function test_hintCellOnlyWhileEditing() {
            createWidget()
            const page = openPage(widget)
            const hint = findChild(page, "partitionHintCell")
            verify(hint !== null)
            verify(!hint.visible)
            verify(!hint.enabled)
            partition.view.adjustCustomPartitions()
            verify(hint.visible)
            verify(!hint.enabled)
            partition.view.finishCustomPartitions(false)
            verify(!hint.visible)
        }

        function test_hintCellWhileCustomizeIsHovered() {
            createWidget()
            const page = openPage(widget)
            const hint = findChild(page, "partitionHintCell")
            const customize = findChild(page, "partitionCustomizeButton")
            mouseMove(customize, customize.width / 2, customize.height / 2)
            verify(customize.hovered)
            verify(hint.visible)
            verify(!hint.enabled)
            mouseMove(page, 1, 1)
            verify(!hint.visible)
        }

        function test_hintWindowOpensBesideItsButton() {
            createWidget()
            const page = openPage(widget)
            const button = findChild(page, "partitionHelpButton")
            button.clicked()
            verify(widget.hintPopup.isOpened)
            const hint = widget.hintPopup.item
            compare(hint.opener, button)
            const screen = hint.screen
            verify(hint.x >= screen.virtualX && hint.x + hint.width <= screen.virtualX + screen.width
                   && hint.y >= screen.virtualY && hint.y + hint.height <= screen.virtualY + screen.height,
                   "the hint leaves the screen")
            compare(hint.titleText, "About Desktop Partition")
            findChild(page, "partitionHelpButton").clicked()
            verify(!widget.hintPopup.isOpened)
        }

        function test_editorButtonCancelsUntilALineIsReleased() {
            createWidget()
            const page = openPage(widget)
            const view = partition.view
            const button = findChild(page, "partitionEditorButton")
            verify(!button.visible)
            view.adjustCustomPartitions()
            verify(button.visible)
            verify(!findChild(page, "partitionCustomizeButton").visible)
            compare(button.text, "Cancel")

            // Halves side by side: the middle line, pressed and let go.
            const middle = view.width / 2
            mousePress(view.contentItem, middle + 10, view.height / 2)
            mouseRelease(view.contentItem, middle + 10, view.height / 2)
            verify(view.isAdjusted)
            compare(button.text, "Save as")

            button.clicked()
            verify(!view.isAdjusting)
            verify(view.availableTypes.indexOf(11) >= 0)
        }

        function test_handedOverButtonsDriveTheEditor() {
            createWidget()
            const view = partition.view
            const background = findChild(view.contentItem, "partitionStripBackground")
            const reset = findChild(view.contentItem, "editorResetButton")
            const save = findChild(view.contentItem, "editorSaveButton")
            const cancel = findChild(view.contentItem, "editorCancelButton")
            verify(background !== null && reset !== null && save !== null && cancel !== null)
            verify(background.visible)
            wait(0) // deferred deletions run: the buttons' bindings must outlive them

            view.adjustCustomPartitions()
            // The buttons lie on the editor, which covers the screen and the main window.
            for (const button of [cancel, save]) {
                const at = button.mapToItem(view.contentItem, 0, 0)
                verify(at.x >= 0 && at.y >= 0 && at.x + button.width <= view.width
                       && at.y + button.height <= view.height, button.objectName + " at " + at)
                verify(button.width > 0 && button.height > 0)
            }
            compare(background.width, view.width)
            verify(!background.visible)
            verify(cancel.visible)
            verify(!reset.visible)
            verify(!save.enabled)
            const middle = view.width / 2
            mousePress(view.contentItem, middle + 10, 20)
            mouseRelease(view.contentItem, middle + 10, 20)
            verify(reset.visible && reset.enabled)
            verify(save.enabled)

            reset.clicked()
            verify(!view.isAdjusted)
            verify(view.isAdjusting)
            cancel.clicked()
            verify(!view.isAdjusting)
            compare(view.availableTypes.indexOf(11), -1)
        }

        // The editor covers the screen and takes no focus: Escape, wherever the keyboard is,
        // closes it without saving; with the editor closed it is left to the rest of the window.
        function test_escapeCancelsTheEditor() {
            createWidget()
            const view = partition.view
            keyClick(Qt.Key_Escape)
            verify(!view.isAdjusting)
            view.adjustCustomPartitions()
            const middle = view.width / 2
            mousePress(view.contentItem, middle + 10, 20)
            mouseRelease(view.contentItem, middle + 10, 20)
            verify(view.isAdjusted)
            keyClick(Qt.Key_Escape)
            verify(!view.isAdjusting)
            compare(view.availableTypes.indexOf(11), -1)
            view.adjustCustomPartitions()
            verify(view.isAdjusting)
        }

        function test_mainInstanceBindsAndHandsOverOnce() {
            const view = partition.view
            const main = createWidget()
            verify(partition.viewInited)
            compare(view.lineColor, main.controlPalette.iconSystemIcoPrimary)
            compare(view.highlightLineColor, main.controlPalette.iconSystemIcoPrimaryHover)
            compare(fileOf(view.adjustHCursorImageUrl), "resize_horizontal.svg")
            compare(fileOf(view.adjustVCursorImageUrl), "resize_vertical.svg")
            compare(view.isActive, false)
            partition.state = true
            compare(view.isActive, main.isCurrentModel)

            // A preview elsewhere neither hands over nor takes back.
            const preview = createWidget({ mainWindow: scene })
            compare(preview.viewHandedOver, false)
            fixture.destroyObject(preview)
            verify(partition.viewInited)

            fixture.destroyObject(main)
            verify(!partition.viewInited)
            const next = createWidget()
            verify(partition.viewInited)
            compare(next.viewHandedOver, true)
        }

        function test_pageVisitReportsOnce() {
            createWidget()
            partition.state = true
            fixture.usage.clear()
            openPage(widget)
            partition.type = 4
            widget.closePage()
            wait(0) // the page window goes at the next deferred deletion
            fixture.drain()
            const events = fixture.usage.events(5)
            compare(events.length, 1, JSON.stringify(events))
            compare(events[0].value, "on_update_setting")
        }

        function test_monitorWithoutTheModule() {
            const bare = createTemporaryObject(bareMonitor, scene)
            fixture.log.clear()
            createWidget({}, bare)
            compare(widget.functionSupported, false)
            compare(widget.active, false)
            widget.setActive(true)
            compare(fixture.log.messages().filter(m => m.indexOf("VxPartitionWidget") >= 0), [])
        }
    }
}
