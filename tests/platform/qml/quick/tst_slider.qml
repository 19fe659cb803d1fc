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
}
