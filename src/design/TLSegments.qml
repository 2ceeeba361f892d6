import QtQuick
import Tolvi.Design

// A row of progress segments, one per step (at least one): steps passed in
// ink, the current one in the accent, the rest in the hover grey. Segments
// share the row's width, or are `segmentWidth` (scaled) each when it is set.
// `barHeight` is in points and not scaled.
Row {
    id: segments

    property int count: 1
    property int current: 0
    property real barHeight: 6
    property real segmentWidth: 0

    readonly property int shown: Math.max(count, 1)

    spacing: 4
    height: barHeight

    // Qt 6.4 has no bound component behaviour: the segments reach the row by its id.
    // qmllint disable unqualified
    Repeater {
        model: segments.shown

        Rectangle {
            required property int index

            width: segments.segmentWidth > 0 ? Theme.scale.len(segments.segmentWidth)
                                             : (segments.width - segments.spacing * (segments.shown - 1)) / segments.shown
            height: segments.barHeight
            radius: segments.barHeight / 2
            color: index < segments.current ? Theme.ink
                 : index === segments.current ? Theme.accent
                 : Theme.hover
        }
    }
    // qmllint enable unqualified
}
