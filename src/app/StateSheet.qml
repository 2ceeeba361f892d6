import QtQuick

// A sheet whose screen comes later, open while `shown` is true.
AppSheet {
    id: sheet
    property bool shown: false
    onShownChanged: shown ? open() : close()
    Component.onCompleted: if (shown) open()
}
