import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// The message field of a chat: one line that grows with its text to five
// lines and then scrolls. Return sends (`submitted`), Shift+Return starts a
// new line. The placeholder shows while the field is empty.
TLInputChrome {
    id: field
    property alias text: area.text
    property string placeholderText
    readonly property alias editor: area
    signal submitted()

    readonly property real lineHeight: metrics.height
    readonly property real inset: 9

    minHeight: 38
    implicitHeight: Math.max(Theme.scale.len(38),
                             Math.min(5 * field.lineHeight, Math.max(field.lineHeight, area.contentHeight))
                             + 2 * field.inset)
    alignTop: true
    Accessible.name: field.placeholderText

    FontMetrics {
        id: metrics
        font: area.font
    }

    Flickable {
        id: scroller
        y: field.inset
        width: parent.width
        height: field.height - 2 * field.inset
        contentWidth: width
        contentHeight: area.contentHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        interactive: contentHeight > height

        T.TextArea.flickable: T.TextArea {
            id: area
            objectName: "chatEditor"
            TextKeys.tabMovesFocus: true
            focus: true
            padding: 0
            wrapMode: TextEdit.Wrap
            color: Theme.ink
            selectionColor: Theme.selected
            selectedTextColor: Theme.ink
            font.family: Theme.fontFamily
            font.pointSize: Theme.scale.pointSize(Theme.scale.font(15))
            Accessible.name: field.placeholderText

            Keys.onPressed: event => {
                if (event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
                    return;
                if (event.modifiers & Qt.ShiftModifier)
                    area.insert(area.cursorPosition, "\n");
                else
                    field.submitted();
                event.accepted = true;
            }

            TLText {
                width: parent.width
                text: field.placeholderText
                color: Theme.inkMuted
                elide: Text.ElideRight
                visible: area.length === 0 && area.preeditText === ""
            }
        }
    }
}
