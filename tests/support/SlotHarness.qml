import QtQuick
import Tolvi.Design
import Tolvi.Shell

// A window that shows one slot of the program's window (a page, a sheet, an
// overlay or a full view) as the window would: the file that fills it, made
// with `context`. A screen's test makes one, finds its items by objectName,
// and saves pictures of it:
//
//     const window = createTemporaryObject(harness, testCase,
//         { slot: ScreenSlots.library, context: Fixtures.demoContext(3) });
Window {
    id: window
    required property string slot
    required property ScreenContext context
    // The view made for the slot (null while no module fills it).
    readonly property Item view: slotView.item as Item
    property string appearance: "light"

    width: 1280
    height: 820
    visible: true
    color: Theme.page

    Binding { target: Theme; property: "appearance"; value: window.appearance }

    SlotView {
        id: slotView
        anchors.fill: parent
        name: window.slot
        context: window.context
    }
}
