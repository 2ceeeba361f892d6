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
    // The bar's leading content (a page's date line, say).
    property alias barLeading: bar.leading
    default property alias content: body.data
    // The frame's spacing: left and right of the column, above and below it,
    // and between the title and the content. A page without a title hides it.
    property real sidePadding: 40
    property real topPadding: 8
    property real bottomPadding: 48
    property real spacing: 28
    readonly property bool titleShown: title !== ""
    // The width of the page's content area (the page's own width).
    readonly property real areaWidth: scroller.width

    color: Theme.page

    Flickable {
        id: scroller
        objectName: "pageScroller"
        anchors.fill: parent
        anchors.topMargin: bar.height
        contentWidth: width
        contentHeight: column.implicitHeight + page.topPadding + page.bottomPadding
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Column {
            id: column
            x: page.sidePadding
            y: page.topPadding
            width: scroller.width - 2 * page.sidePadding
            spacing: page.spacing
            PageTitle {
                visible: page.titleShown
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
