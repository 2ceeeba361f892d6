import QtQuick
import QtQuick.Templates as T
import Tolvi.Shell
import Tolvi.Design

// The standard frame of a full page: the page bar, then one scrolling column
// with the page's title, subtitle and content. A page declares its title,
// subtitle and actions (the bar's trailing controls); the frame draws the rest.
// The window gives every page its context.
Rectangle {
    id: page
    required property ScreenContext context
    property string title: ""
    property string subtitle: ""
    property alias actions: bar.trailing
    default property alias content: body.data

    color: Theme.page

    Flickable {
        id: scroller
        objectName: "pageScroller"
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentWidth: width
        contentHeight: column.implicitHeight + 8 + 48
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Column {
            id: column
            x: 40
            y: 8
            width: scroller.width - 80
            spacing: 28
            PageTitle {
                width: parent.width
                title: page.title
                subtitle: page.subtitle
            }
            Column {
                id: body
                width: parent.width
            }
        }
    }

    PageBar {
        id: bar
        objectName: "pageBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        appState: page.context.state
        leadingPadding: 40
    }
}
