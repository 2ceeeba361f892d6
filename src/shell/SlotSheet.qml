import QtQuick
import Tolvi.Shell

// A sheet that the window opens by name (AppState.openSheet) and makes while
// it is open: it shows itself when made, and closing it in any way (its
// button, Escape, a click outside, or `sheet.close()`) closes it by name. Its
// arguments are `args`. The sheet itself is a popup; this item holds it, so
// that the window's loaders can make it.
Item {
    id: holder
    required property ScreenContext context
    required property string sheetName
    readonly property var args: context.state.sheets[sheetName] ?? ({})
    readonly property AppSheet sheet: popup
    property alias title: popup.title
    property alias titled: popup.titled
    property alias sheetWidth: popup.sheetWidth
    default property alias content: popup.content

    objectName: sheetName

    AppSheet {
        id: popup
        onDismissed: holder.context.state.closeSheet(holder.sheetName)
        Component.onCompleted: open()
    }
}
