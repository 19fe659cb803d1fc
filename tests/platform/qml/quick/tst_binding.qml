import QtQuick
import QtTest
import Vistrel
import Vistrel.Widgets

TestCase {
    name: "Binding"
    visible: true  // a widget puts its bindings in force only while shown

    QtObject {
        id: subject
        property bool enabled: false
        property int level: 0
    }
    property var log: []
    property bool wanted: true

    Component {
        id: withActions
        Binding {
            target: subject
            property: "enabled"
            value: true
            defaultValue: true
            afterBindAction: () => log.push("after:" + subject.enabled)
            beforeUnbindAction: () => log.push("before:" + subject.enabled)
        }
    }
    Component {
        id: conditional
        Binding {
            target: subject
            property: "level"
            value: 7
            when: wanted
        }
    }
    Component {
        id: widgetWithBinding
        VxWidget {
            bindings: [
                Binding { target: subject; property: "level"; value: 3; defaultValue: 0 }
            ]
        }
    }

    function init() {
        subject.enabled = false
        subject.level = 0
        log = []
        wanted = true
    }

    function test_bindRunsActionAfterWritingAndUnbindRestoresDefault() {
        const binding = createTemporaryObject(withActions, this, { value: false })
        compare(subject.enabled, false)
        compare(log, ["after:false"])
        binding.value = true
        compare(subject.enabled, true)
        binding.when = false
        compare(log, ["after:false", "before:true"])
        compare(subject.enabled, true, "defaultValue is written after the unbind action")
        verify(!binding.bound)
    }

    function test_destroyingABoundBindingUnbinds() {
        const binding = createTemporaryObject(withActions, this, { value: false })
        binding.destroy()
        wait(0)
        compare(log, ["after:false", "before:false"])
        compare(subject.enabled, true)
    }

    function test_withoutDefaultValueTheLastValueStays() {
        const binding = createTemporaryObject(conditional, this)
        compare(subject.level, 7)
        wanted = false
        verify(!binding.bound)
        compare(subject.level, 7)
        subject.level = 1
        wanted = true
        compare(subject.level, 7)
    }

    function test_widgetPutsItsBindingsInForceWhileShown() {
        const widget = createTemporaryObject(widgetWithBinding, this)
        compare(subject.level, 3)
        widget.visible = false
        compare(subject.level, 0)
        widget.visible = true
        compare(subject.level, 3)
    }

    function test_unwritablePropertyIsRefused() {
        ignoreWarning(/is not writable/)
        const binding = createTemporaryObject(conditional, this, { property: "nosuchproperty" })
        verify(!binding.bound)
    }
}
