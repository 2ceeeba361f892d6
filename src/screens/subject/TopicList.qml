pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Screens.Subject

// The concept map's topic rows, one under the other. The card loads the list
// over the frames after its own, so that a long map never holds up the window.
Column {
    id: list
    required property ConceptMapModel map
    // The rows made so far.
    property int made: 0

    objectName: "topicList"

    Repeater {
        model: list.map.topics
        onItemAdded: list.made++
        onItemRemoved: list.made--
        delegate: TopicSection {
            width: list.width
            map: list.map
        }
    }
}
