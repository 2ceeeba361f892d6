pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design

// A small indeterminate progress indicator.
Item {
    id: spinner
    property real size: 16
    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator

    Repeater {
        model: 8
        Rectangle {
            id: tick
            required property int index
            x: spinner.size / 2 - width / 2
            y: 0
            width: Math.max(1.5, spinner.size * 0.12)
            height: spinner.size * 0.28
            radius: width / 2
            color: Theme.inkSecondary
            opacity: 0.25 + 0.75 * (index / 7)
            transform: Rotation { origin.x: tick.width / 2; origin.y: spinner.size / 2; angle: tick.index * 45 }
        }
    }
    RotationAnimator on rotation {
        from: 0
        to: 360
        duration: 900
        loops: Animation.Infinite
        running: spinner.visible
    }
}
