pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Settings

// One provider's card: the header (always shown; a click opens or closes
// the card) and, while open, its details (ProviderDetails).
Column {
    id: row
    required property ProviderCard card
    readonly property real tileSide: Theme.scale.len(36)

    objectName: "providerRow_" + card.providerID

    Rectangle {
        visible: !row.card.first
        width: row.width
        height: 1
        color: Theme.line
    }

    ProviderHeaderRow {
        width: row.width
        card: row.card
    }

    // The details are made when the card first opens and kept from then on
    // (with what is typed in them): a tab of closed cards makes only their headers.
    Loader {
        x: 16 + row.tileSide + 14
        width: row.width - x - 16
        visible: row.card.open
        function make() {
            if (visible && !item) setSource(Qt.resolvedUrl("ProviderDetails.qml"), { card: row.card });
        }
        onVisibleChanged: make()
        Component.onCompleted: make()
    }
}
