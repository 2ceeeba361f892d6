import QtQuick
import QtWebEngine
import Tolvi.Design

// Markdown with TeX maths, chemistry, mermaid diagrams and plots, drawn by the
// program's own page in a web view with a transparent background. The view is
// as high as the rendered content, never scrolls by itself (the wheel scrolls
// what holds it) and hands clicked web and mail links to the desktop.
Item {
    id: root

    property string text
    // Base font size in design points, before the interface scale.
    property real size: 14
    // Whether the content takes clicks (links, selection). Read once, when
    // the view is made; when false, clicks reach what lies beneath.
    property bool interactive: true
    readonly property bool ready: bridge.ready

    implicitWidth: 320
    implicitHeight: bridge.contentHeight

    RichTextBridge {
        id: bridge
        objectName: "bridge"
        text: root.text
        size: root.size
        onRenderRequested: script => web.runJavaScript(script)
        onColorsRequested: script => web.runJavaScript(script)
    }

    WebEngineView {
        id: web
        objectName: "web"
        anchors.fill: parent
        backgroundColor: "transparent"
        url: bridge.pageUrl
        settings.javascriptCanOpenWindows: false
        settings.javascriptCanAccessClipboard: false
        settings.localContentCanAccessRemoteUrls: false
        settings.localContentCanAccessFileUrls: false
        settings.localStorageEnabled: false
        settings.pluginsEnabled: false
        settings.focusOnNavigationEnabled: false
        settings.errorPageEnabled: false

        Component.onCompleted: enabled = root.interactive

        onJavaScriptConsoleMessage: (level, message) => bridge.consoleMessage(level, message)
        onLoadingChanged: info => {
            if (info.status === WebEngineView.LoadStartedStatus)
                bridge.pageLoading()
        }
        onNavigationRequested: request => {
            const clicked = request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation
            if (!bridge.allowNavigation(request.url, clicked, request.isMainFrame))
                request.reject()
        }
        // No window ever opens from the page; a clicked link still reaches the browser.
        onNewWindowRequested: request => bridge.allowNavigation(request.requestedUrl, request.userInitiated, true)
        // The page has no menu of its own.
        onContextMenuRequested: request => request.accepted = true
        onRenderProcessTerminated: (status, code) => reloadTimer.start()
    }

    // A page whose process ended is loaded again, after a breath.
    Timer {
        id: reloadTimer
        interval: 500
        onTriggered: web.reload()
    }

    // The wheel scrolls the nearest flickable that holds the view.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            let flick = root.parent
            while (flick && !(flick instanceof Flickable))
                flick = flick.parent
            if (!flick) {
                wheel.accepted = false
                return
            }
            const dy = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 60
            const top = flick.originY
            const bottom = Math.max(top, top + flick.contentHeight - flick.height)
            flick.contentY = Math.max(top, Math.min(bottom, flick.contentY - dy))
        }
    }
}
