import QtQuick
import QtTest
import Tolvi.Design
import "Colors.js" as Colors

// Text inputs: the focus border, the placeholder, sizes at the three scales
// and the two layouts of a labelled row.
TestCase {
    id: testCase
    name: "Inputs"
    when: windowShown
    visible: true
    width: 700
    height: 400

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Component {
        id: fieldComponent
        TLTextField { x: 20; width: 240; placeholderText: "e.g. BIO-204" }
    }
    Component {
        id: editorComponent
        TLTextEditor { x: 20; y: 100; width: 300; placeholderText: "Type your note…" }
    }
    Component {
        id: chromeComponent
        TLInputChrome { width: 200; TLText { text: "inside" } }
    }
    Component {
        id: rowComponent
        TLField {
            label: "Course code"
            hint: "As it stands in the course guide."
            TLTextField { width: parent.width }
        }
    }

    function cleanup() {
        Theme.appearance = "system"
        Theme.uiScale = 1.15
    }

    function borderOf(item) {
        return grabImage(item).pixel(item.width / 2, 0)
    }

    function test_focusBorder_data() {
        return [
            { tag: "light", appearance: "light", ink: "#111113", line: "#d4d4da" },
            { tag: "dark", appearance: "dark", ink: "#ededf0", line: "#34343a" }
        ]
    }

    function test_focusBorder(data) {
        Theme.appearance = data.appearance
        const first = createTemporaryObject(fieldComponent, testCase, { y: 20 })
        const second = createTemporaryObject(fieldComponent, testCase, { y: 80 })
        verify(Colors.near(borderOf(second), data.line, 1), "unfocused " + borderOf(second))
        first.forceActiveFocus()
        keyClick(Qt.Key_Tab)
        verify(second.activeFocus)
        verify(Colors.near(borderOf(second), data.ink, 1), "focused " + borderOf(second))
        verify(Colors.near(borderOf(first), data.line, 1), "left behind " + borderOf(first))
        // Inside, the field is page-coloured.
        verify(Colors.near(grabImage(second).pixel(second.width - 4, second.height / 2), Theme.page, 1))
    }

    function test_editorPlaceholder() {
        const editor = createTemporaryObject(editorComponent, testCase)
        const placeholder = findChild(editor, "placeholder")
        verify(placeholder.visible)
        editor.forceActiveFocus()
        keyClick("a")
        verify(!placeholder.visible)
        editor.text = ""
        verify(placeholder.visible)
        editor.text = "   "
        verify(!placeholder.visible)
        verify(Colors.near(borderOf(editor), Theme.focus, 1))
    }

    function test_heightsAtTheScales_data() {
        return [
            { tag: "1.0", scale: 1.0, box: 33 },
            { tag: "1.15", scale: 1.15, box: 38 },
            { tag: "1.3", scale: 1.3, box: 43 }
        ]
    }

    function test_heightsAtTheScales(data) {
        const chrome = createTemporaryObject(chromeComponent, testCase)
        const field = createTemporaryObject(fieldComponent, testCase)
        const editor = createTemporaryObject(editorComponent, testCase, { minHeight: 100 })
        Theme.uiScale = data.scale
        compare(chrome.height, data.box)
        compare(field.height, data.box)
        // The editor's minimum height is not scaled.
        compare(editor.height, 100)
    }

    function test_fieldLayouts() {
        const wide = createTemporaryObject(rowComponent, testCase, { width: 600 })
        const control = wide.control
        verify(wide.wide)
        compare(control.mapToItem(wide, 0, 0).x, 244)
        compare(control.width, 600 - 244)
        // Narrower than 504: the label goes above the control.
        const narrow = createTemporaryObject(rowComponent, testCase, { width: 480, y: 150 })
        verify(!narrow.wide)
        compare(narrow.control.mapToItem(narrow, 0, 0).x, 0)
        verify(narrow.control.mapToItem(narrow, 0, 0).y > 30)
        compare(narrow.control.width, 480)
    }
}
