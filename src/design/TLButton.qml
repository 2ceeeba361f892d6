import QtQuick
import QtQuick.Templates as T
import Tolvi.Design

// The standard text button in one of five kinds and two sizes. Its height and
// side padding follow the interface scale; hovering changes the fill, pressing
// lays a 12 % black veil over the whole button, and a disabled button is drawn
// at 0.45 opacity with its rest look. Keyboard focus shows as an ink border.
T.Button {
    id: control

    enum Kind { Primary, Secondary, Ghost, Study, Danger }

    property int kind: TLButton.Secondary
    property bool compact: false
    // The height before scaling; 0 takes the default (30 compact, 34 otherwise).
    property real designHeight: 0
    // An optional glyph before the text.
    property string glyph: ""

    readonly property bool accentKind: kind === TLButton.Primary || kind === TLButton.Study
    readonly property bool outlined: kind === TLButton.Secondary || kind === TLButton.Danger
    // A disabled button never shows the hover look.
    readonly property bool hovering: enabled && hovered
    readonly property color foreground: accentKind ? Theme.onAccent
                                      : kind === TLButton.Danger ? Theme.danger
                                      : kind === TLButton.Ghost && !hovering ? Theme.inkSecondary
                                      : Theme.ink
    readonly property color fill: accentKind ? (hovering ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.9)
                                                          : Theme.accent)
                                : hovering ? Theme.hover
                                : kind === TLButton.Ghost ? "transparent"
                                : Theme.raised

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Theme.scale.buttonHeight(compact, designHeight)
    leftPadding: Theme.scale.buttonPadding(compact, designHeight)
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    hoverEnabled: true
    opacity: enabled ? 1 : 0.45
    Accessible.name: text
    // Return and the keypad Enter press it as Space does.
    ButtonKeys.enter: true

    contentItem: TLButtonLabel {
        text: control.text
        glyph: control.glyph
        size: control.compact ? 14 : 15
        color: control.foreground
    }

    background: Rectangle {
        radius: 6
        color: control.fill
        border.width: control.outlined || control.visualFocus ? 1 : 0
        border.color: control.visualFocus ? Theme.focus : Theme.lineStrong
    }

    // The pressed veil covers the label too.
    Rectangle {
        z: 1
        width: control.width
        height: control.height
        radius: 6
        color: "black"
        opacity: control.pressed ? 0.12 : 0
    }

    HoverHandler {
        // qmllint disable type
        cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        // qmllint enable type
    }
}
