import QtQuick
import Tolvi.Design

// One paragraph of inline Markdown with maths operators set apart (question
// prompts, answer options); through the web renderer when it holds TeX,
// chemistry, diagrams or plots.
Item {
    id: root

    property string text
    property real size: 14
    property int weight: Font.Normal
    property bool interactive: false
    // The colour of text drawn natively (a text for the web renderer is drawn in ink).
    property color color: Theme.ink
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
            interactive: root.interactive
        }
    }

    Component {
        id: nativeComponent
        TextEdit {
            text: Markdown.inlineHtml(root.text, root.size, Theme.uiScale, Theme.accentInk)
            textFormat: TextEdit.RichText
            readOnly: true
            // Text that is neither selectable nor holds a link leaves the
            // pointer to what it lies on (the answer option it labels).
            enabled: root.interactive || text.indexOf("<a ") >= 0
            selectByMouse: root.interactive
            wrapMode: TextEdit.Wrap
            color: root.color
            selectionColor: Theme.selected
            selectedTextColor: Theme.ink
            font.family: Theme.fontFamily
            font.pointSize: Theme.scale.pointSize(Theme.scale.fontScaled(root.size))
            font.weight: root.weight
            onLinkActivated: link => LinkOpener.open(link)
        }
    }
    // qmllint enable unqualified
}
