import QtQuick
import Tolvi.Design

// A status: a 6-pt dot in the tone's colour and a muted label (looked up).
Row {
    id: status

    enum Tone { Neutral, Success, Warning, Danger, Study }

    property string label
    property int tone: TLStatus.Neutral

    spacing: 8

    TLDot {
        anchors.verticalCenter: parent.verticalCenter
        tone: status.tone
    }
    TLText {
        anchors.verticalCenter: parent.verticalCenter
        text: status.label
        size: 13
        color: Theme.inkMuted
    }
}
