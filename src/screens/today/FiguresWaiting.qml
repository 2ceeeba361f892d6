import QtQuick
import Tolvi.Design

// Where a page's figures go while they are read off the GUI thread: nothing
// at first, so that a quick read never flashes, and a spinner once they take
// longer than 400 ms.
Item {
    id: spot
    // Whether the figures are still to come.
    property bool waiting: true
    // The spinner's accessible name.
    property string name
    property bool late: false

    visible: late && waiting
    height: 120

    Timer {
        interval: 400
        running: spot.waiting
        onTriggered: spot.late = true
    }
    TLSpinner {
        anchors.centerIn: parent
        size: 20
        Accessible.name: spot.name
    }
}
