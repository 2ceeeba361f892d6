import QtQuick
import Tolvi.Design

// The compact page's top: today's date over the greeting.
Column {
    id: header
    property string dateLabel
    property string greeting

    spacing: 4
    TLText {
        text: header.dateLabel
        size: 14
        color: Theme.inkMuted
    }
    TLText {
        objectName: "compactGreeting"
        width: header.width
        text: header.greeting
        size: 24
        weight: Font.DemiBold
        font.letterSpacing: -0.48
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.Heading
    }
}
