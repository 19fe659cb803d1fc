import QtQuick
import QtTest
import Vistrel
import Vistrel.Controls

// Menu-bar bands make themselves known to the host through VxContext.trayBands, shown or not,
// and leave the list when they go.
TestCase {
    name: "SystemTrayBand"

    Component {
        id: band
        VxSystemTrayBand {}
    }

    function test_bandsJoinAndLeaveTheList() {
        const before = VxContext.trayBands.length
        const first = createTemporaryObject(band, this, { text: "12:00" })
        const second = createTemporaryObject(band, this, { text: "hidden", visible: false })
        compare(VxContext.trayBands.slice(before), [first, second])

        first.destroy()
        tryVerify(() => VxContext.trayBands.length === before + 1)
        compare(VxContext.trayBands.slice(before), [second])
        second.destroy()
        tryVerify(() => VxContext.trayBands.length === before)
    }

    function test_listChangesAreSignalled() {
        let changes = 0
        const count = () => ++changes
        VxContext.trayBandsChanged.connect(count)
        const created = createTemporaryObject(band, this)
        compare(changes, 1)
        created.destroy()
        tryVerify(() => changes === 2)
        VxContext.trayBandsChanged.disconnect(count)
    }
}
