/*
 * Checks a link's scheme and required parts before handing it to the desktop; a refusal and a
 * failed hand-over both log a warning and return false.
 */
#include "link_opener.h"

#include "design_log.h"

#include <QDesktopServices>

bool LinkOpener::opensExternally(const QUrl &url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    // The address sits in the path, not the host, so a bare "mailto:" is refused.
    if (scheme == u"mailto") return !url.path().isEmpty();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool LinkOpener::open(const QUrl &url) {
    if (!opensExternally(url)) {
        qCWarning(lcDesign) << "Refused to open a link that is not a web or mail address:" << url.scheme();
        return false;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcDesign) << "The desktop could not open" << url.toDisplayString();
        return false;
    }
    return true;
}
