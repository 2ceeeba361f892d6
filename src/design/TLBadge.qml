import QtQuick
import Tolvi.Design

// A filled badge in one of nine tones with an optional icon. Its text is shown
// as given (never looked up) and never wrapped or cut: the badge keeps the
// size its content needs whatever room its parent offers.
Rectangle {
    id: badge

    enum Tone { Success, Warning, Danger, Neutral, NeutralStrong, Accent, Outline, Surface, Plain }

    property string text
    property int tone: TLBadge.Neutral
    property string icon: ""
    // The height before scaling.
    property real designHeight: 22

    readonly property color foreground: tone === TLBadge.Success ? Theme.success
                                      : tone === TLBadge.Warning ? Theme.warning
                                      : tone === TLBadge.Danger || tone === TLBadge.Plain ? Theme.danger
                                      : tone === TLBadge.Neutral ? Theme.inkMuted
                                      : tone === TLBadge.Accent ? Theme.accentInk
                                      : tone === TLBadge.Outline ? Theme.ink
                                      : Theme.inkSecondary
    readonly property real sidePadding: tone === TLBadge.Plain ? 0 : 8

    width: implicitWidth
    height: implicitHeight
    implicitWidth: sidePadding + (badgeIcon.visible ? badgeIcon.width + 6 : 0) + label.implicitWidth + sidePadding
    implicitHeight: Theme.scale.len(designHeight)
    radius: 4
    color: tone === TLBadge.Success ? Theme.successBg
         : tone === TLBadge.Warning ? Theme.warningBg
         : tone === TLBadge.Danger ? Theme.dangerBg
         : tone === TLBadge.Accent ? Theme.accentBg
         : tone === TLBadge.Outline ? Theme.raised
         : tone === TLBadge.Surface ? Theme.card
         : tone === TLBadge.Plain ? "transparent"
         : Theme.hover
    border.width: tone === TLBadge.Outline || tone === TLBadge.Surface ? 1 : 0
    border.color: tone === TLBadge.Outline ? Theme.lineStrong : Theme.line

    TLIcon {
        id: badgeIcon
        x: badge.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.icon !== ""
        glyph: badge.icon
        size: 13
        weight: 2.2
        color: badge.foreground
    }
    TLText {
        id: label
        objectName: "badgeText"
        x: badgeIcon.visible ? badgeIcon.x + badgeIcon.width + 6 : badge.sidePadding
        anchors.verticalCenter: parent.verticalCenter
        text: badge.text
        size: 13
        weight: Font.Medium
        color: badge.foreground
        wrapMode: Text.NoWrap
    }
}
