import QtQuick
import QtTest
import Vistrel
import Vistrel.Controls
import Vistrel.Popups

TestCase {
    name: "PopupAction"

    QtObject {
        id: fakeModule
        property int displayVolume: 30
        property string audioMode: "Music"
    }

    Component {
        id: baseEditor
        VxPopupAction {
            module: fakeModule
            propertyNames: ["displayVolume", "audioMode"]
        }
    }
    // An editor as packages write them: it overrides the protocol functions.
    Component {
        id: ownEditor
        VxPopupAction {
            property int kept: -1
            module: fakeModule
            function recordProps() { kept = fakeModule.displayVolume }
            function restoreProps() { fakeModule.displayVolume = kept }
            function acceptProps() { accepted(fakeModule, { "displayVolume": fakeModule.displayVolume }) }
        }
    }
    Component {
        id: editorWindow
        VxFocusActionWindow {}
    }
    SignalSpy { id: acceptedSpy; signalName: "accepted" }

    function init() {
        fakeModule.displayVolume = 30
        fakeModule.audioMode = "Music"
        acceptedSpy.clear()
    }

    function test_recordThenRestoreUndoesLiveChanges() {
        const editor = createTemporaryObject(baseEditor, this)
        editor.recordProps()
        fakeModule.displayVolume = 70
        fakeModule.audioMode = "Game"
        editor.restoreProps()
        compare(fakeModule.displayVolume, 30)
        compare(fakeModule.audioMode, "Music")
    }

    function test_acceptEmitsModuleAndValues() {
        const editor = createTemporaryObject(baseEditor, this)
        acceptedSpy.target = editor
        editor.recordProps()
        fakeModule.displayVolume = 55
        editor.acceptProps()
        compare(acceptedSpy.count, 1)
        verify(acceptedSpy.signalArguments[0][0] === fakeModule)
        compare(acceptedSpy.signalArguments[0][1], { "displayVolume": 55, "audioMode": "Music" })
    }

    // Either way the monitor then holds what it held before, unless the saved action is one of the
    // Focus mode in force, whose saved values it holds from then on.
    function test_windowCancelRestoresAndSaveAccepts_data() {
        return [
            { tag: "cancel", save: false, inForce: false, expectedVolume: 30, accepts: 0 },
            { tag: "cancel, the mode in force", save: false, inForce: true, expectedVolume: 30, accepts: 0 },
            { tag: "save", save: true, inForce: false, expectedVolume: 30, accepts: 1 },
            { tag: "save, the mode in force", save: true, inForce: true, expectedVolume: 80, accepts: 1 }
        ]
    }
    function test_windowCancelRestoresAndSaveAccepts(data) {
        const window = createTemporaryObject(editorWindow, this, { editor: ownEditor, editsTheModeInForce: data.inForce })
        acceptedSpy.target = window
        verify(window.editorObject)
        fakeModule.displayVolume = 80   // the editor changes the monitor live
        if (data.save)
            window.save()
        else
            window.cancel()
        compare(fakeModule.displayVolume, data.expectedVolume)
        compare(acceptedSpy.count, data.accepts)
        if (data.accepts)
            compare(acceptedSpy.signalArguments[0][1], { "displayVolume": 80 })
    }

    function test_actionPropertyReadsTheEditedAction() {
        const action = { actionProperty: (name) => name === "displayVolume" ? 42 : undefined }
        const editor = createTemporaryObject(baseEditor, this, { action: action })
        compare(editor.actionProperty("displayVolume"), 42)
        compare(editor.actionProperty("audioMode"), undefined)
        editor.action = null
        compare(editor.actionProperty("displayVolume"), undefined)
    }
}
