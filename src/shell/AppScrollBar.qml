import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A thin vertical scroll bar, shown while the content is taller than its view.
T.ScrollBar {
    id: bar
    orientation: Qt.Vertical
    policy: size < 1 ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    implicitWidth: 10
    padding: 2
    visible: policy === T.ScrollBar.AlwaysOn
    contentItem: Rectangle {
        implicitWidth: 6
        radius: 3
        color: Theme.inkFaint
        opacity: bar.pressed ? 0.9 : bar.hovered ? 0.7 : 0.45
    }
}
