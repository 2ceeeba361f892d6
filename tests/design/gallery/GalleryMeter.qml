import QtQuick
import Tolvi.Design

// One labelled meter of the gallery.
Item {
    id: entry

    required property var modelData

    width: parent ? parent.width : 0
    height: name.height

    SubjectTint {
        id: tint
        hex: entry.modelData.tint.startsWith("#") ? entry.modelData.tint : ""
    }
    TLText {
        id: name
        width: 120
        text: entry.modelData.label
        size: 13
        color: Theme.inkSecondary
    }
    TLMeter {
        x: 130
        width: entry.width - 130 - 44
        anchors.verticalCenter: name.verticalCenter
        value: entry.modelData.value
        tint: entry.modelData.tint === "accent" ? Theme.accent
            : entry.modelData.tint === "danger" ? Theme.danger
            : tint.solid
    }
    TLText {
        anchors.right: entry.right
        anchors.verticalCenter: name.verticalCenter
        text: Math.round(entry.modelData.value * 100) + " %"
        size: 13
        color: Theme.inkMuted
    }
}
