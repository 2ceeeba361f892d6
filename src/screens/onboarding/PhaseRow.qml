import QtQuick
import Tolvi.Design

// One row of the setup run: done (a check), running (a spinner) or waiting
// (an empty circle, also where the run stopped on an error), its title with
// "no tokens" for work done on this computer, and while it runs its
// progress and the model the router chose.
Item {
    id: row
    property string title
    property int number: 1
    property bool local: false
    property int phase: 0
    property bool failed: false
    property string detail: ""
    property string routerLine: ""
    property bool showsRouter: false

    readonly property bool done: number < phase || phase === 5
    readonly property bool running: number === phase && !failed

    width: parent ? parent.width : 0
    height: Math.max(44, texts.implicitHeight + 12)

    Item {
        id: markBox
        width: 20
        height: parent.height
        TLIcon {
            anchors.centerIn: parent
            visible: row.done
            glyph: "check"
            size: 11
            weight: 2.4
            color: Theme.success
        }
        TLSpinner {
            anchors.centerIn: parent
            visible: row.running && !row.done
            size: 14
        }
        Rectangle {
            anchors.centerIn: parent
            visible: !row.done && !row.running
            width: 14
            height: 14
            radius: 7
            color: "transparent"
            border.width: 1
            border.color: Theme.inkFaint
        }
    }
    Column {
        id: texts
        anchors.left: markBox.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1
        Row {
            spacing: 6
            TLText {
                objectName: "phaseTitle"
                text: row.title
                size: 14.5
                weight: row.number === row.phase ? Font.Medium : Font.Normal
                color: row.phase < row.number ? Theme.inkMuted : Theme.ink
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            TLText {
                anchors.baseline: parent.children[0].baseline
                visible: row.local
                text: qsTrId("no tokens")
                size: 12 / 1.15
                color: Theme.success
            }
        }
        TLText {
            objectName: "phaseDetail"
            width: parent.width
            visible: row.number === row.phase && row.detail.length > 0
            text: row.detail
            size: 12
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
        TLText {
            width: parent.width
            visible: row.showsRouter && row.number === row.phase
            text: row.routerLine
            size: 12
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
    }
}
