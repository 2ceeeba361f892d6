import QtQuick
import Tolvi.Design

// The product wordmark: "tolvi" in semibold ink, then, when given, the
// product word in regular secondary ink, on one line with slightly tight
// tracking. Announced as "Tolvi" or "Tolvi <product>".
Item {
    id: lockup

    property string product: ""
    // The font size before scaling.
    property real size: 17

    readonly property real tracking: -0.01 * Theme.scale.len(size)

    implicitWidth: wordmark.implicitWidth + (productText.visible ? productText.implicitWidth : 0)
    implicitHeight: wordmark.implicitHeight
    width: implicitWidth
    height: implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: product !== "" ? qsTrId("Tolvi %1").arg(product) : qsTrId("Tolvi")

    TLText {
        id: wordmark
        text: "tolvi"
        size: lockup.size
        weight: Font.DemiBold
        font.letterSpacing: lockup.tracking
        Accessible.ignored: true
    }
    TLText {
        id: productText
        x: wordmark.implicitWidth
        visible: lockup.product !== ""
        text: " " + lockup.product
        size: lockup.size
        color: Theme.inkSecondary
        font.letterSpacing: lockup.tracking
        Accessible.ignored: true
    }
}
