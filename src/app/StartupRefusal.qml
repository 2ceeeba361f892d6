import QtQuick
import Tolvi.App
import Tolvi.Design

// The window of a refused start-up; closing it ends the program.
Window {
    id: window
    required property string heading
    required property string reason
    title: qsTrId("Tolvi Study")
    visible: true
    width: Theme.scale.len(460)
    height: panel.implicitHeight
    minimumWidth: Theme.scale.len(320)
    color: Theme.page

    StartupRefusalPanel {
        id: panel
        width: window.width
        heading: window.heading
        reason: window.reason
        onCloseRequested: window.close()
    }
}
