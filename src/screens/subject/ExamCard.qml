import QtQuick
import Tolvi.Design

// One test of the subject: its title, date, and how far away it is or the
// grade it got.
TLCard {
    id: card
    required property string title
    required property string dateText
    required property string whenText
    required property string gradeText
    required property bool graded

    objectName: "examCard"
    topInset: 14; leadingInset: 16; bottomInset: 14; trailingInset: 16
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: Theme.isolatedName(title) + ", " + dateText

    TLText {
        objectName: "examTitle"
        width: parent.width
        text: card.title
        size: 15
        weight: Font.DemiBold
        elide: Text.ElideRight
    }
    TLText {
        width: parent.width
        text: card.dateText
        size: 13
        color: Theme.inkSecondary
    }
    TLTag {
        text: card.graded ? card.gradeText : card.whenText
        dot: card.graded ? TLStatus.Success : TLStatus.Warning
    }
}
