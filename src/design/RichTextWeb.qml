import QtQml
import QtWebEngine
import Tolvi.Design

// The web view of a rich-text page, made by the pool and lent to one RichText
// after another; in a file of its own and loaded by its address: the only
// file that imports QtWebEngine (whose Debian type files qmllint reports on
// import). It loads the page, lets the page object run its scripts, hands it
// the page's console lines and lets it decide every navigation.
WebEngineView {
    id: web
    objectName: "web"

    required property RichTextPage page

    // As large as the RichText that borrows it.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    backgroundColor: "transparent"
    // A page to read: Tab passes it by instead of stopping where no focus shows.
    activeFocusOnTab: false
    url: page.url
    settings.javascriptCanOpenWindows: false
    settings.javascriptCanAccessClipboard: false
    settings.localContentCanAccessRemoteUrls: false
    settings.localContentCanAccessFileUrls: false
    settings.localStorageEnabled: false
    settings.pluginsEnabled: false
    settings.focusOnNavigationEnabled: false
    settings.errorPageEnabled: false

    Component.onCompleted: page.attach(web)
    onJavaScriptConsoleMessage: (level, message) => page.consoleMessage(level, message)
    // Only loads of the page itself count: a link the page refuses starts a load of its own address first.
    onLoadingChanged: info => {
        if (info.url.toString().split("#")[0] !== page.url.toString())
            return
        if (info.status === WebEngineView.LoadStartedStatus)
            page.loadStarted()
        else if (info.status === WebEngineView.LoadFailedStatus)
            page.loadFailed(info.errorString)
    }
    onNavigationRequested: request => {
        const clicked = request.navigationType === WebEngineNavigationRequest.LinkClickedNavigation
        if (!page.allowNavigation(request.url, clicked, request.isMainFrame))
            request.reject()
    }
    // No window ever opens from the page; a clicked link still reaches the browser.
    onNewWindowRequested: request => page.allowNavigation(request.requestedUrl, request.userInitiated, true)
    // The page has no menu of its own.
    onContextMenuRequested: request => request.accepted = true
    onRenderProcessTerminated: (status, code) => {
        if (page.processEnded())
            reload()
    }
}
