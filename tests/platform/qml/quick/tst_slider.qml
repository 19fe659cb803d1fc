import QtQuick
import QtTest
import Vistrel.Controls

TestCase {
    name: "Slider"
    when: windowShown
    visible: true  // items under an invisible test case get no mouse events
    width: 300
    height: 100

    Component {
        id: sliderComponent
        VxSlider {
            x: 20
            y: 20
            width: 200
            height: 20
            from: 0
            to: 100
            stepSize: 1
            value: 50
            reportDelay: 0
        }
    }
    SignalSpy { id: reportSpy; signalName: "dataCollectionRequested" }

    // A model that the slider is bound to: it answers writes only when the test says so.
    QtObject {
        id: model
        property real level: 50
        property var requested: []
    }
    Component {
        id: boundSliderComponent
        VxSlider {
            x: 20
            y: 20
            width: 200
            height: 20
            from: 0
            to: 100
            stepSize: 1
            snapMode: VxSlider.SnapAlways
            value: model.level
            reportDelay: 0
            onMoved: model.requested.push(value)
        }
    }

    function createBoundSlider() {
        model.level = 50
        model.requested = []
        return createTemporaryObject(boundSliderComponent, this)
    }
    // Where the slider puts `value` under the mouse.
    function sliderX(slider, value) {
        const extent = slider.availableWidth - slider.handle.width
        return slider.leftPadding + slider.handle.width / 2 + extent * (value - slider.from) / (slider.to - slider.from)
    }

    function createSlider() {
        const slider = createTemporaryObject(sliderComponent, this)
        reportSpy.target = slider
        reportSpy.clear()
        return slider
    }

    function test_dragReportsOnceWithTheFinalValue() {
        const slider = createSlider()
        const y = slider.height / 2
        mousePress(slider, slider.handle.x + slider.handle.width / 2, y)
        mouseMove(slider, slider.width * 0.7, y)
        mouseMove(slider, slider.width * 0.9, y)
        compare(reportSpy.count, 0, "no report while the user is still dragging")
        mouseRelease(slider, slider.width * 0.9, y)
        compare(reportSpy.count, 1)
        compare(reportSpy.signalArguments[0][0], slider.value)
        verify(slider.value > 80)
    }

    function test_pressWithoutChangeReportsNothing() {
        const slider = createSlider()
        const handleCentre = slider.handle.x + slider.handle.width / 2
        mousePress(slider, handleCentre, slider.height / 2)
        mouseRelease(slider, handleCentre, slider.height / 2)
        compare(slider.value, 50)
        compare(reportSpy.count, 0)
    }

    function test_eachKeyStepReportsOnRelease() {
        const slider = createSlider()
        slider.forceActiveFocus()
        keyClick(Qt.Key_Right)
        keyClick(Qt.Key_Right)
        compare(reportSpy.count, 2)
        compare(reportSpy.signalArguments[1][0], 52)
    }

    function test_wheelStepsReportOnceAfterThePause() {
        const slider = createSlider()
        slider.wheelEnabled = true
        slider.reportDelay = 100000 // the steps come quicker than the pause
        mouseWheel(slider, slider.width / 2, slider.height / 2, 0, 120)
        mouseWheel(slider, slider.width / 2, slider.height / 2, 0, 120)
        compare(reportSpy.count, 0)
        slider.reportDelay = 0
        mouseWheel(slider, slider.width / 2, slider.height / 2, 0, 120)
        tryCompare(reportSpy, "count", 1)
        compare(reportSpy.signalArguments[0][0], slider.value)
        verify(slider.value > 50)
    }

    function test_programmaticChangeReportsNothing() {
        const slider = createSlider()
        slider.value = 10
        wait(0)
        compare(reportSpy.count, 0)
    }

    // Steps: ["press", v], ["move", v], ["release", v] with the mouse at value v;
    // ["model", v]: the model reports v; ["echo"]: the model reports its value unchanged
    // (what it does after refusing a write). `shown` is the slider's value after each step.
    function test_heldHandleShowsTheUserValue_data() {
        return [
            { tag: "answers to earlier moves arrive during the drag",
              steps: [["press", 50], ["move", 70], ["model", 60], ["move", 80], ["model", 70],
                      ["release", 80], ["model", 80]],
              shown: [50, 70, 70, 80, 80, 80, 80] },
            { tag: "an outside change while held waits for the release",
              steps: [["press", 50], ["move", 70], ["model", 20], ["release", 70], ["model", 70]],
              shown: [50, 70, 70, 70, 70] },
            { tag: "held without a move: the model's value shows on release",
              steps: [["press", 50], ["model", 20], ["release", 50]],
              shown: [50, 50, 20] },
            { tag: "the model's answer after the release wins",
              steps: [["press", 50], ["move", 80], ["release", 80], ["model", 75]],
              shown: [50, 80, 80, 75] },
            { tag: "a refused write: back to the model's value after the release",
              steps: [["press", 50], ["move", 80], ["release", 80], ["echo"]],
              shown: [50, 80, 80, 50] },
            { tag: "a refusal while held is overtaken by the user",
              steps: [["press", 50], ["move", 80], ["echo"], ["move", 90], ["release", 90]],
              shown: [50, 80, 80, 90, 90] },
            { tag: "outside changes show while not held",
              steps: [["model", 30], ["model", 35]],
              shown: [30, 35] },
        ]
    }
    function test_heldHandleShowsTheUserValue(data) {
        const slider = createBoundSlider()
        const y = slider.height / 2
        const shown = []
        for (const step of data.steps) {
            switch (step[0]) {
            case "press": mousePress(slider, sliderX(slider, step[1]), y); break
            case "move": mouseMove(slider, sliderX(slider, step[1]), y); break
            case "release": mouseRelease(slider, sliderX(slider, step[1]), y); break
            case "model": model.level = step[1]; break
            case "echo": model.levelChanged(); break
            default: fail("unknown step " + step[0])
            }
            shown.push(slider.value)
        }
        compare(shown, data.shown)
    }

    function test_bindingSurvivesManyDrags() {
        const slider = createBoundSlider()
        const y = slider.height / 2
        for (const target of [70, 30, 90]) {
            mousePress(slider, slider.handle.x + slider.handle.width / 2, y)
            mouseMove(slider, sliderX(slider, target), y)
            mouseRelease(slider, sliderX(slider, target), y)
            compare(slider.value, target)
        }
        compare(model.requested, [70, 30, 90])
        model.level = 12
        compare(slider.value, 12, "the owner's binding still drives the slider")
    }

    // The owner's value and its range come in either order (a restart knows the setting in force
    // before the list of what the screen offers): the slider shows the value within the range.
    QtObject {
        id: list
        property int count: 0
        property real position: 0
    }
    Component {
        id: listSliderComponent
        VxSlider {
            from: 0
            to: list.count
            value: list.position
        }
    }
    function test_rangeArrivingAfterTheValueShowsIt_data() {
        return [
            { tag: "value first", valueFirst: true },
            { tag: "range first", valueFirst: false },
        ]
    }
    function test_rangeArrivingAfterTheValueShowsIt(data) {
        list.count = 0
        list.position = 0
        const slider = createTemporaryObject(listSliderComponent, this)
        if (data.valueFirst) {
            list.position = 0.5
            list.count = 4
        } else {
            list.count = 4
            list.position = 0.5
        }
        compare(slider.value, 0.5)
        compare(slider.visualPosition, 0.125)
        list.count = 0
        compare(slider.value, 0)
        list.position = 2.5
        list.count = 3
        compare(slider.value, 2.5, "a new list shows the value in force again")
    }
}
