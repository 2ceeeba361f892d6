import QtQuick
import QtTest
import Tolvi.Design
import "Colors.js" as Colors

// Every control shows keyboard focus as an ink border; every button-like
// control is pressed by Return, the keypad Enter and Space alike.
TestCase {
    id: testCase
    name: "Keyboard"
    when: windowShown
    visible: true
    width: 500
    height: 300

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Component {
        id: buttonComponent
        TLButton { x: 20; y: 20; text: "Start session" }
    }
    Component {
        id: iconButtonComponent
        TLIconButton { x: 20; y: 20; glyph: "sidebar"; label: "Hide sidebar" }
    }
    Component {
        id: plainButtonComponent
        TLPlainButton {
            x: 20; y: 20; width: 120; height: 40; text: "Biology"
            TLText { anchors.centerIn: parent; text: "Biology" }
        }
    }
    Component {
        id: rowComponent
        TLRow { x: 20; y: 20; width: 300; text: "Lecture 3"; TLText { text: "Lecture 3" } }
    }
    // The control under test is the first segment or the first menu row.
    Component {
        id: segmentedComponent
        TLSegmented {
            x: 20; y: 20
            options: [{ value: "weekly", label: "Weekly" }, { value: "cram", label: "Cram" }]
            selection: "cram"
        }
    }
    Component {
        id: menuComponent
        ActionMenu {
            x: 20; y: 20
            items: [{ title: "Archive", glyph: "folder" }]
        }
    }
    Component {
        id: longMenuComponent
        ActionMenu {
            x: 20; y: 20
            items: [
                { title: "Rename", glyph: "pencil", action: () => testCase.chosen = "Rename" },
                { title: "Archive", glyph: "folder", action: () => testCase.chosen = "Archive" },
                { title: "Delete", glyph: "xmark", destructive: true, action: () => testCase.chosen = "Delete" }
            ]
        }
    }
    property string chosen: ""
    Component {
        id: textFieldComponent
        TLTextField { x: 20; y: 20; placeholderText: "Search" }
    }
    Component {
        id: editorComponent
        TLTextEditor { x: 20; y: 20; width: 300; minHeight: 80 }
    }
    Component {
        id: chromeComponent
        TLInputChrome {
            x: 20; y: 20; width: 300
            TextInput { width: parent.width; focus: true; text: "Notes" }
        }
    }

    function cleanup() {
        Theme.appearance = "system"
    }

    // What `component` makes, and the focusable control in it.
    function make(component) {
        const made = createTemporaryObject(component, testCase)
        return { made: made, control: findChild(made, "segment0") || findChild(made, "actionRow0") || made }
    }

    function buttons() {
        return [
            { tag: "button", component: buttonComponent },
            { tag: "icon button", component: iconButtonComponent },
            { tag: "plain button", component: plainButtonComponent },
            { tag: "row", component: rowComponent },
            { tag: "segment", component: segmentedComponent },
            { tag: "menu row", component: menuComponent }
        ]
    }

    function test_focusIsVisible_data() {
        const all = buttons().concat([
            { tag: "text field", component: textFieldComponent },
            { tag: "text editor", component: editorComponent },
            { tag: "input box", component: chromeComponent }
        ])
        const out = []
        for (const appearance of ["light", "dark"]) {
            for (const control of all)
                out.push({ tag: control.tag + ", " + appearance, component: control.component, appearance: appearance })
        }
        return out
    }

    // The top edge, away from any label, turns to the focus ink. (grabImage
    // places an item by its own x and y, so a control inside another is read
    // through the item made.)
    function test_focusIsVisible(data) {
        Theme.appearance = data.appearance
        const { made, control } = make(data.component)
        const edge = () => {
            const at = control.mapToItem(made, control.width / 2, 0)
            return grabImage(made).pixel(at.x, at.y)
        }
        verify(!Colors.near(edge(), Theme.focus, 24), "no focus border yet: " + edge())
        control.forceActiveFocus(Qt.TabFocusReason)
        verify(control.activeFocus)
        verify(Colors.near(edge(), Theme.focus, 2), "focus border: " + edge())
    }

    function test_keysPress_data() {
        const out = []
        for (const control of buttons()) {
            for (const key of [{ name: "Return", key: Qt.Key_Return }, { name: "keypad Enter", key: Qt.Key_Enter },
                               { name: "Space", key: Qt.Key_Space }]) {
                out.push({ tag: control.tag + ", " + key.name, component: control.component, key: key.key })
            }
        }
        return out
    }

    // Down on the key press, clicked once on its release.
    function test_keysPress(data) {
        const control = make(data.component).control
        let clicks = 0
        control.clicked.connect(() => clicks++)
        control.forceActiveFocus(Qt.TabFocusReason)
        keyPress(data.key)
        verify(control.pressed, "pressed while the key is down")
        compare(clicks, 0)
        keyRelease(data.key)
        verify(!control.pressed)
        compare(clicks, 1)
    }

    // The pressed button takes Return; keys it has no use for go on to what holds it.
    Component {
        id: hostComponent
        FocusScope {
            property int returns: 0
            property alias button: hosted
            width: 200; height: 100
            Keys.onReturnPressed: returns++
            Keys.onEscapePressed: returns += 100
            TLButton { id: hosted; text: "Save"; focus: true }
        }
    }

    function test_returnStopsAtTheButton() {
        const host = createTemporaryObject(hostComponent, testCase)
        let clicks = 0
        host.button.clicked.connect(() => clicks++)
        host.button.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        compare(clicks, 1)
        compare(host.returns, 0)
        keyClick(Qt.Key_Escape)
        compare(host.returns, 100)
    }

    // Down and Up walk the rows without leaving the menu; Return runs the row.
    function test_menuRowsFollowTheArrows() {
        testCase.chosen = ""
        const menu = createTemporaryObject(longMenuComponent, testCase)
        let closes = 0
        menu.close.connect(() => closes++)
        menu.forceActiveFocus()
        const row = i => findChild(menu, "actionRow" + i)
        keyClick(Qt.Key_Down)
        verify(row(0).activeFocus)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Down)
        verify(row(2).activeFocus, "no wrap past the last row")
        keyClick(Qt.Key_Up)
        verify(row(1).activeFocus)
        keyClick(Qt.Key_Return)
        compare(closes, 1)
        tryCompare(testCase, "chosen", "Archive")
    }

    // Tab and Shift+Tab leave a text area for the controls around it; the
    // text gets no tab character.
    Component {
        id: editorBetweenComponent
        Column {
            property alias before: beforeButton
            property alias editor: editorInColumn
            property alias after: afterButton
            TLButton { id: beforeButton; text: "Speak" }
            TLTextEditor { id: editorInColumn; width: 300; minHeight: 80 }
            TLButton { id: afterButton; text: "Check" }
        }
    }

    function test_tabLeavesATextArea() {
        const column = createTemporaryObject(editorBetweenComponent, testCase)
        column.editor.forceActiveFocus()
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_Tab)
        verify(column.after.activeFocus, "Tab goes on to the next control")
        compare(column.editor.text, "a")
        column.editor.forceActiveFocus()
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(column.before.activeFocus, "Shift+Tab goes back to the control before")
        compare(column.editor.text, "a")
    }
}
