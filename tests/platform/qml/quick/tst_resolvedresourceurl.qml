import QtQuick
import QtTest
import Vistrel

TestCase {
    name: "ResolvedResourceUrl"

    property var probe: null

    function initTestCase() {
        const component = Qt.createComponent("qrc:/FakePackage/qml/FakePackage/Probe.qml")
        compare(component.status, Component.Ready, component.errorString())
        probe = component.createObject(this)
        verify(probe)
    }
    function cleanupTestCase() {
        probe.destroy()
    }

    function test_packageUrls_data() {
        return [
            { tag: "light image", url: "qrc:/images/packages/both.svg", scheme: VxContext.Light,
              expected: "qrc:/FakePackage/images/packages/both.svg" },
            { tag: "dark image with twin", url: "qrc:/images/packages/both.svg", scheme: VxContext.Dark,
              expected: "qrc:/FakePackage/images/packages/+dark/both.svg" },
            { tag: "dark scheme given as text", url: "qrc:/images/packages/both.svg", scheme: "dark",
              expected: "qrc:/FakePackage/images/packages/+dark/both.svg" },
            { tag: "dark image without twin", url: "qrc:/images/packages/lightonly.svg", scheme: VxContext.Dark,
              expected: "qrc:/FakePackage/images/packages/lightonly.svg" },
            { tag: "sound", url: "qrc:/audios/packages/tick.mp3", scheme: VxContext.Light,
              expected: "qrc:/FakePackage/audios/packages/tick.mp3" },
            { tag: "shared root kept", url: "qrc:/lottieAnimation/intro.json", scheme: VxContext.Dark,
              expected: "qrc:/lottieAnimation/intro.json" },
            { tag: "host image, dark twin", url: "qrc:/images/shared/ico_add_normal.svg", scheme: VxContext.Dark,
              expected: "qrc:/images/shared/+dark/ico_add_normal.svg" },
            { tag: "host image, light", url: "qrc:/images/shared/ico_add_normal.svg", scheme: VxContext.Light,
              expected: "qrc:/images/shared/ico_add_normal.svg" },
            { tag: "web address kept", url: "https://example.org/a.svg", scheme: VxContext.Dark,
              expected: "https://example.org/a.svg" }
        ]
    }
    function test_packageUrls(data) {
        compare(String(VxContext.resolvedResourceUrl(data.url, probe, data.scheme)), data.expected)
    }

    function test_nestedItemFindsItsPackage() {
        compare(String(VxContext.resolvedResourceUrl("qrc:/images/packages/both.svg", probe.child, VxContext.Dark)),
                "qrc:/FakePackage/images/packages/+dark/both.svg")
    }

    function test_schemeDefaultsToCurrent() {
        const before = VxContext.colorScheme
        VxContext.colorScheme = VxContext.Dark
        compare(String(VxContext.resolvedResourceUrl("qrc:/images/packages/both.svg", probe)),
                "qrc:/FakePackage/images/packages/+dark/both.svg")
        VxContext.colorScheme = before
    }

    function test_refusals_data() {
        return [
            { tag: "path leaving the package folder", url: "qrc:/images/packages/../../FakePackage/qml/x.qml", item: "probe",
              warning: /unsafe resource path/ },
            { tag: "item outside any package", url: "qrc:/images/packages/both.svg", item: "test",
              warning: /no calling package/ }
        ]
    }
    function test_refusals(data) {
        ignoreWarning(data.warning)
        const item = data.item === "probe" ? probe : this
        compare(String(VxContext.resolvedResourceUrl(data.url, item, VxContext.Light)), data.url)
    }
}
