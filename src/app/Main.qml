import QtQuick
import Tolvi.App

Window {
    id: window
    required property AppShell shell
    title: qsTrId("Tolvi Study")
    visible: true
    width: 1280
    height: 820
    minimumWidth: 680
    minimumHeight: 540
    RootView { anchors.fill: parent; shell: window.shell }
}
