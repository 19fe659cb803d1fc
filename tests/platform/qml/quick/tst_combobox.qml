import QtQuick
import QtTest
import Vistrel.Controls

TestCase {
    name: "ComboBox"
    when: windowShown
    visible: true  // items under an invisible test case get no mouse or key events
    width: 400
    height: 400

    readonly property var longEntries: ["Off", "USB 3.2 Gen 2 (10 Gbit/s)", "Limited (16–235)"]

    Component {
        id: boxComponent
        VxComboBox {
            x: 20
            y: 20
            model: longEntries
        }
    }
    Component {
        id: timeComponent
        VxTimeButton {
            x: 20
            y: 20
            hour: 6
            minute: 30
        }
    }
    // A model the box is bound to, which takes a pick or refuses it (as a monitor does).
    QtObject {
        id: choice
        property int chosen: 0
        property bool refuses: false
    }
    Component {
        id: boundComponent
        VxComboBox {
            x: 20
            y: 20
            model: longEntries
            currentIndex: choice.chosen
            onActivated: (index) => { if (!choice.refuses) choice.chosen = index }
        }
    }
    SignalSpy { id: activatedSpy; signalName: "activated" }

    function shownTexts(item) {
        let texts = []
        if (!item.visible)
            return texts
        if (item instanceof Text)
            texts.push(item)
        for (let i = 0; i < item.children.length; ++i)
            texts = texts.concat(shownTexts(item.children[i]))
        return texts
    }
    function openList(box) {
        box.popup.open()
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        list.forceLayout()
        return list
    }
    // Every entry of the open list, scrolled into view, shown whole.
    function verifyEntriesWhole(box, list) {
        for (let i = 0; i < box.count; ++i) {
            list.positionViewAtIndex(i, ListView.Contain)
            const entry = list.itemAtIndex(i)
            verify(entry, "entry " + i + " is in the list")
            const texts = shownTexts(entry)
            verify(texts.length > 0, "entry " + i + " shows a text")
            for (const text of texts) {
                verify(text.text.length > 0, "entry " + i + " shows its text")
                verify(!text.truncated, "entry " + i + " \"" + text.text + "\" is whole in a " + list.width + " wide list")
            }
        }
    }

    function test_boxAndListShowWholeTexts_data() {
        return [
            { tag: "fitted to its widest entry", properties: { fitToWidestText: true, currentIndex: 1 } },
            { tag: "fitted, nothing chosen yet", properties: { fitToWidestText: true, currentIndex: -1, placeholderText: "Choose an option" } },
            { tag: "narrow box, wide entries", properties: { width: 40, currentIndex: 0 } },
            { tag: "translated entries", properties: { fitToWidestText: true, currentIndex: 2,
                                                        displayTextFunction: (text) => "Übersetzt: " + text } }
        ]
    }
    function test_boxAndListShowWholeTexts(data) {
        const box = createTemporaryObject(boxComponent, this, data.properties)
        verify(box)
        if (data.properties.fitToWidestText) {
            verify(box.displayText.length > 0)
            for (const text of shownTexts(box.contentItem))
                verify(!text.truncated, "the box shows \"" + text.text + "\" whole")
            // Whichever entry is chosen, the box keeps its width.
            const width = box.width
            box.currentIndex = 0
            compare(box.width, width)
        }
        const list = openList(box)
        verify(box.popup.width >= box.width)
        verifyEntriesWhole(box, list)
    }

    function test_listStaysInsideTheWindow() {
        const box = createTemporaryObject(boxComponent, this, { x: 340, width: 50, currentIndex: 0 })
        openList(box)
        const shown = box.popup.contentItem.mapToItem(null, 0, 0)
        verify(shown.x >= 0)
        verify(shown.x + box.popup.contentItem.width <= box.Window.width,
               "the list ends at " + (shown.x + box.popup.contentItem.width) + " in a " + box.Window.width + " wide window")
        verifyEntriesWhole(box, box.popup.contentItem)
    }

    // A pick shows at once; once the model has answered, the box shows the model's entry: the
    // pick it took, or again the one it kept after refusing the pick.
    function test_pickShowsThenTheModelEntry_data() {
        return [
            { tag: "taken", refuses: false, shown: 2 },
            { tag: "refused", refuses: true, shown: 0 },
        ]
    }
    function test_pickShowsThenTheModelEntry(data) {
        choice.chosen = 0
        choice.refuses = data.refuses
        const box = createTemporaryObject(boundComponent, this)
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        const list = box.popup.contentItem
        list.forceLayout()
        mouseClick(list.itemAtIndex(2))
        compare(box.currentIndex, 2, "the pick shows at once")
        tryCompare(box, "currentIndex", data.shown)
        wait(50)
        compare(box.currentIndex, data.shown)
        compare(box.displayText, longEntries[data.shown])
    }

    function test_keyboard() {
        const box = createTemporaryObject(boxComponent, this, { fitToWidestText: true, currentIndex: 0 })
        activatedSpy.target = box
        activatedSpy.clear()
        box.forceActiveFocus()
        // Arrows step through the entries of the closed box.
        keyClick(Qt.Key_Down)
        compare(box.currentIndex, 1)
        compare(activatedSpy.count, 1)
        compare(activatedSpy.signalArguments[0][0], 1)
        keyClick(Qt.Key_Up)
        compare(box.currentIndex, 0)
        // Space opens the list, arrows move in it, Return picks.
        keyClick(Qt.Key_Space)
        tryCompare(box.popup, "opened", true)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        tryCompare(box.popup, "visible", false)
        compare(box.currentIndex, 2)
        compare(activatedSpy.signalArguments[activatedSpy.count - 1][0], 2)
        // Escape closes the list and keeps the entry.
        keyClick(Qt.Key_Space)
        tryCompare(box.popup, "opened", true)
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Escape)
        tryCompare(box.popup, "visible", false)
        compare(box.currentIndex, 2)
    }

    // A click gives the box the keyboard: Escape then closes only its list, and the keys go on from the box.
    function test_clickTakesTheKeyboard() {
        const box = createTemporaryObject(boxComponent, this, { fitToWidestText: true, currentIndex: 0 })
        mouseClick(box)
        tryCompare(box.popup, "opened", true)
        verify(box.activeFocus, "a click leaves the keyboard elsewhere")
        verify(!box.visualFocus, "a click shows the keyboard's focus ring")
        keyClick(Qt.Key_Escape)
        tryCompare(box.popup, "visible", false)
        compare(box.currentIndex, 0)
    }

    function test_timePickerListsWholeTimes_data() {
        return [ { tag: "hours", box: "hourBox", value: "06" }, { tag: "minutes", box: "minuteBox", value: "30" } ]
    }
    function test_timePickerListsWholeTimes(data) {
        const picker = createTemporaryObject(timeComponent, this)
        const box = findChild(picker, data.box)
        verify(box)
        compare(box.displayText, data.value)
        for (const text of shownTexts(box.contentItem))
            verify(!text.truncated)
        verifyEntriesWhole(box, openList(box))
    }

    function test_timePickerListScrollsByTheWheel_data() {
        return [ { tag: "hours", box: "hourBox" }, { tag: "minutes", box: "minuteBox" } ]
    }
    function test_timePickerListScrollsByTheWheel(data) {
        const picker = createTemporaryObject(timeComponent, this, { hour: 0, minute: 0 })
        const box = findChild(picker, data.box)
        const list = openList(box)
        verify(list.contentHeight > list.height, "the list is longer than its view")
        const top = list.contentY
        mouseWheel(list, list.width / 2, list.height / 2, 0, -120)
        tryVerify(() => list.contentY > top, 1000, "the wheel scrolls the list down")
    }
}
