import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject

// One study priority as a pill: the accent tone for must-know, the strong
// neutral tone for the others.
TLBadge {
    property string priority: "auto"

    text: Priorities.label(priority)
    tone: Priorities.mustKnow(priority) ? TLBadge.Accent : TLBadge.NeutralStrong
    designHeight: 24
}
