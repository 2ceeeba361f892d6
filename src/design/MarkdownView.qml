import QtQuick
import Tolvi.Design

// A Markdown document (explanations, study documents, feedback) drawn
// natively block by block: headings, task, bullet and numbered rows, quotes,
// paragraphs, tables and code. A text with maths, chemistry, diagrams or
// plots goes to the web renderer as a whole.
Item {
    id: root

    property string text
    // Base font size in design points, before the interface scale.
    property real size: 14
    readonly property bool web: Markdown.needsWebRendering(text)

    implicitWidth: 320
    implicitHeight: loader.implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.web ? richComponent : nativeComponent
    }

    // Qt 6.4 has no bound component behaviour: the components reach the view by its id.
    // qmllint disable unqualified
    Component {
        id: richComponent
        RichText {
            text: root.text
            size: root.size
            interactive: true
        }
    }

    Component {
        id: nativeComponent
        Column {
            spacing: 8
            Repeater {
                model: Markdown.blocks(root.text, root.size, Theme.uiScale, Theme.accentInk)
                delegate: MarkdownBlockView {
                    required property var modelData
                    width: loader.width
                    block: modelData
                    baseSize: root.size
                }
            }
        }
    }
    // qmllint enable unqualified
}
