import QtQuick
import Tolvi.Design

// The large title of a page, as given, in semibold 32 with tight tracking, at
// most two lines; an optional subtitle under it; optional leading content
// before the title.
Item {
    id: page

    property string title
    property string subtitle: ""
    default property alias leading: leadingHolder.data

    readonly property real titleX: leadingHolder.children.length > 0 ? leadingHolder.width + 12 : 0

    // The lines' natural widths, measured apart: the implicit width of a text
    // that wraps changes while it lays itself out at its given width.
    implicitWidth: Math.max(titleX + Math.ceil(titleMetrics.advanceWidth),
                            subtitleText.visible ? Math.ceil(subtitleMetrics.advanceWidth) : 0)
    implicitHeight: titleLine.height + (subtitleText.visible ? 6 + subtitleText.height : 0)

    Item {
        id: titleLine
        width: page.width
        height: Math.max(leadingHolder.height, titleText.height)

        Row {
            id: leadingHolder
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
        }
        TLText {
            id: titleText
            x: page.titleX
            anchors.verticalCenter: parent.verticalCenter
            width: page.width - page.titleX
            objectName: "title"
            text: page.title
            Accessible.role: Accessible.Heading
            Accessible.name: text
            size: 32
            weight: Font.DemiBold
            font.letterSpacing: -0.025 * Theme.scale.len(32)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }
    }

    TextMetrics { id: titleMetrics; font: titleText.font; text: titleText.text }
    TextMetrics { id: subtitleMetrics; font: subtitleText.font; text: subtitleText.text }

    TLText {
        id: subtitleText
        y: titleLine.height + 6
        width: page.width
        visible: page.subtitle !== ""
        objectName: "subtitle"
        text: page.subtitle
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        size: 15
        color: Theme.inkSecondary
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
}
