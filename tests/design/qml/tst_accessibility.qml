import QtQuick
import QtTest
import Tolvi.Design

// What assistive tools are told about the design components: the titles and
// texts of headers, page titles and empty states, and which row or segment
// is the selected one.
TestCase {
    id: testCase
    name: "Accessibility"
    when: windowShown
    visible: true
    width: 500
    height: 200

    Component {
        id: pageTitleComponent
        PageTitle { width: 400; title: "Library"; subtitle: "Everything you added" }
    }
    Component {
        id: emptyComponent
        TLEmpty { width: 400; title: "No materials yet"; message: "Drop files here to add them." }
    }
    Component {
        id: cardHeaderComponent
        TLCardHeader { width: 400; title: "Exams"; note: "2 this month" }
    }
    Component {
        id: sectionHeaderComponent
        TLSectionHeader { width: 400; title: "Recent" }
    }
    Component {
        id: rowComponent
        TLRow { width: 300; text: "Lecture 3"; TLText { text: "Lecture 3" } }
    }
    Component {
        id: segmentedComponent
        TLSegmented {
            options: [{ value: "weekly", label: "Weekly" }, { value: "cram", label: "Cram" }]
            selection: "weekly"
        }
    }

    function test_textsAreNamed_data() {
        return [
            { tag: "page title", component: pageTitleComponent, part: "title", role: Accessible.Heading, name: "Library" },
            { tag: "page subtitle", component: pageTitleComponent, part: "subtitle", role: Accessible.StaticText,
              name: "Everything you added" },
            { tag: "empty title", component: emptyComponent, part: "title", role: Accessible.StaticText,
              name: "No materials yet" },
            { tag: "empty message", component: emptyComponent, part: "message", role: Accessible.StaticText,
              name: "Drop files here to add them." },
            { tag: "card header", component: cardHeaderComponent, part: "title", role: Accessible.Heading, name: "Exams" },
            { tag: "section header", component: sectionHeaderComponent, part: "title", role: Accessible.Heading,
              name: "Recent" }
        ]
    }

    function test_textsAreNamed(data) {
        const made = createTemporaryObject(data.component, testCase)
        const part = findChild(made, data.part)
        verify(part, data.part)
        compare(part.Accessible.role, data.role)
        compare(part.Accessible.name, data.name)
    }

    function test_selectedRow() {
        const row = createTemporaryObject(rowComponent, testCase)
        verify(row.Accessible.selectable)
        verify(!row.Accessible.selected)
        row.selected = true
        verify(row.Accessible.selected)
        compare(row.Accessible.name, "Lecture 3")
    }

    // The selected option is the checked radio button, after clicks as after
    // a change of the selection from outside.
    function test_selectedSegment() {
        const control = createTemporaryObject(segmentedComponent, testCase)
        const weekly = findChild(control, "segment0")
        const cram = findChild(control, "segment1")
        compare(weekly.Accessible.role, Accessible.RadioButton)
        verify(weekly.Accessible.checkable && cram.Accessible.checkable)
        verify(weekly.Accessible.checked)
        verify(!cram.Accessible.checked)
        mouseClick(cram)
        verify(cram.Accessible.checked && !weekly.Accessible.checked)
        // Choosing the chosen option again leaves it checked.
        mouseClick(cram)
        verify(cram.Accessible.checked && cram.checked)
        control.selection = "weekly"
        verify(weekly.Accessible.checked && weekly.checked)
        verify(!cram.Accessible.checked && !cram.checked)
    }
}
