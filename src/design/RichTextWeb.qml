import QtQml
import QtWebEngine
import Tolvi.Design

// The web view of RichText, in a file of its own and loaded by its address:
// the only file that imports QtWebEngine (whose Debian type files qmllint
// reports on import). It loads
// the page, lets the bridge run its scripts, hands it the page's console
// lines and lets it decide every navigation.
WebEngineView {
    id: web
    objectName: "web"

    required property RichTextBridge bridge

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

    Component.onCompleted: bridge.attach(web)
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
    onRenderProcessTerminated: (status, code) => {
        if (bridge.pageEnded())
            reload()
    }
}
