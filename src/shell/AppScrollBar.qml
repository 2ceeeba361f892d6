import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// A thin vertical scroll bar, shown while the content is taller than its view.
// `scrollByKey` moves a view by the arrow, page, Home and End keys.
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

    // Scrolls `view` for `key`: the arrows by a line, the page keys by most of
    // a view, Home and End to the ends. False for any other key.
    function scrollByKey(view: Flickable, key: int): bool {
        const line = Theme.scale.len(40);
        const page = Math.max(line, view.height - line);
        const last = Math.max(0, view.contentHeight - view.height);
        let y = view.contentY;
        switch (key) {
        case Qt.Key_Down: y += line; break;
        case Qt.Key_Up: y -= line; break;
        case Qt.Key_PageDown: y += page; break;
        case Qt.Key_PageUp: y -= page; break;
        case Qt.Key_Home: y = 0; break;
        case Qt.Key_End: y = last; break;
        default: return false;
        }
        view.contentY = Math.max(0, Math.min(last, y));
        return true;
    }
}
