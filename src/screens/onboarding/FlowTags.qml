import QtQuick
import Tolvi.Design
import Tolvi.Screens.Onboarding

// Short texts as tags that wrap onto new rows.
FlowLayout {
    id: flow
    property var tags: []
    spacing: 6
    width: parent ? parent.width : 0

    Repeater {
        model: flow.tags
        delegate: TLTag {
            required property string modelData
            text: modelData
        }
    }
}
