import QtQuick
import Tolvi.Design

// "Study now": the primary button that opens the session setup, with the play
// glyph and, in the sidebar, its key cap.
TLButton {
    id: button
    property real glyphSize: 15
    property bool showKeyCap: false

    kind: TLButton.Primary
    text: qsTrId("Study now")

    contentItem: StudyNowLabel {
        text: button.text
        color: button.foreground
        glyphSize: button.glyphSize
        showKeyCap: button.showKeyCap
    }
}
