import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Subject

// One flashcard of the concept sheet: front and back edited in place, when it
// is due, and a trash button.
Item {
    id: row
    required property ConceptSheetModel sheet
    required property double persistentID
    required property string front
    required property string back
    required property string dueText

    objectName: "cardRow"
    height: Math.max(frontField.height, backField.height) + 13

    component CardField: T.TextArea {
        id: field
        TextKeys.tabMovesFocus: true
        implicitHeight: contentHeight + topPadding + bottomPadding
        padding: 3
        leftPadding: 0
        wrapMode: Text.Wrap
        color: Theme.ink
        font.family: Theme.fontFamily
        font.pointSize: Theme.scale.pointSize(Theme.scale.font(13.5))
        background: Rectangle {
            color: "transparent"
            border.width: field.activeFocus ? 1 : 0
            border.color: Theme.focus
            radius: 4
        }
    }

    CardField {
        id: frontField
        y: 6
        width: (row.width - 90 - 26 - 36) / 2
        text: row.front
        font.weight: Font.Medium
        Accessible.name: qsTrId("Front of the card")
        onTextChanged: if (activeFocus) row.sheet.setCardText(row.persistentID, true, text)
    }
    CardField {
        id: backField
        x: frontField.width + 12
        y: 6
        width: frontField.width
        text: row.back
        color: Theme.inkSecondary
        Accessible.name: qsTrId("Back of the card")
        onTextChanged: if (activeFocus) row.sheet.setCardText(row.persistentID, false, text)
    }
    TLText {
        objectName: "dueText"
        x: backField.x + backField.width + 12
        y: 10
        width: 90
        horizontalAlignment: Text.AlignRight
        text: row.dueText
        size: 12
        color: Theme.inkMuted
    }
    TLIconButton {
        anchors.right: parent.right
        y: 6
        glyph: "xmark"; side: 26; iconSize: 14
        label: qsTrId("Delete card")
        onClicked: row.sheet.deleteCard(row.persistentID)
    }
    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.line }
}
