import QtQuick
import Tolvi.Design

// The 6-pt dot of a status or tag, coloured by its TLStatus tone.
Rectangle {
    id: dot

    property int tone: TLStatus.Neutral

    width: 6
    height: 6
    radius: 3
    color: tone === TLStatus.Success ? Theme.success
         : tone === TLStatus.Warning ? Theme.warning
         : tone === TLStatus.Danger ? Theme.danger
         : tone === TLStatus.Study ? Theme.accentInk
         : Theme.inkMuted
}
