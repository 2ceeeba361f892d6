import QtQuick
import Tolvi.Design

// A Markdown document (explanations, study documents, feedback) drawn
// natively block by block: headings, task, bullet and numbered rows, quotes,
// paragraphs, tables and code. Only the blocks the window shows exist (see
// MarkdownDocument), so a document of any size opens at once. A text with
// maths, chemistry, diagrams or plots goes to the web renderer as a whole.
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
        MarkdownDocument {
            id: document
            objectName: "document"
            text: root.text
            size: root.size
            scale: Theme.uiScale
            linkColor: Theme.accentInk
            Repeater {
                model: document.shown
                delegate: MarkdownBlockView {
                    required block
                    required property int blockIndex
                    required property real blockY
                    y: blockY
                    width: document.width
                    baseSize: root.size
                    onImplicitHeightChanged: document.measured(blockIndex, implicitHeight)
                    Component.onCompleted: document.measured(blockIndex, implicitHeight)
                }
            }
        }
    }
    // qmllint enable unqualified
}
