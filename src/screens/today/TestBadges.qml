pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design

// The badges at the end of a test row: the forecast, or the real grade and
// the forecast saved with it. Each badge is { text, tone } with the tone by
// name.
Row {
    id: badges
    property var list: []

    function toneOf(name: string): int {
        switch (name) {
        case "success": return TLBadge.Success;
        case "warning": return TLBadge.Warning;
        case "danger": return TLBadge.Danger;
        case "outline": return TLBadge.Outline;
        case "neutralStrong": return TLBadge.NeutralStrong;
        default: return TLBadge.Neutral;
        }
    }

    spacing: 6
    Repeater {
        model: badges.list
        delegate: TLBadge {
            required property var modelData
            objectName: "testBadge"
            text: modelData.text
            tone: badges.toneOf(modelData.tone)
        }
    }
}
