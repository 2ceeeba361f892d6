pragma ComponentBehavior: Bound

import QtQuick
import Tolvi.Design
import Tolvi.Screens.Subject

// The subject's tests as cards, ungraded first, and the "Add test" card: in
// one row while they fit at 260 points a card, else one card per line. A
// card opens its test in the editor.
Item {
    id: tests
    required property SubjectExams exams
    signal addTest()
    signal editTest(double examID)

    readonly property int count: exams ? exams.count : 0
    readonly property bool rowForm: count * (260 + 14) + Theme.scale.len(150) <= width
    readonly property real cardWidth: rowForm && count > 0
        ? (width - Theme.scale.len(150) - 14 * count) / count : width

    objectName: "subjectTests"
    implicitHeight: flow.height

    Flow {
        id: flow
        width: tests.width
        spacing: 14
        Repeater {
            model: tests.exams
            delegate: ExamCard {
                width: tests.cardWidth
                height: tests.rowForm ? Math.max(implicitHeight, Theme.scale.len(96)) : implicitHeight
                onEdit: examID => tests.editTest(examID)
            }
        }
        TLPlainButton {
            id: addCard
            objectName: "addTest"
            width: tests.rowForm ? Theme.scale.len(150) : tests.width
            height: tests.rowForm ? Math.max(Theme.scale.len(96), flow.children[0] ? flow.children[0].height : 0) : 80
            Accessible.name: qsTrId("Add test")
            onClicked: tests.addTest()
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "transparent"
                border.width: 1
                border.color: Theme.lineStrong
            }
            Column {
                anchors.centerIn: parent
                spacing: 8
                TLIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    glyph: "plus"; size: 18; weight: 1.7; color: Theme.inkSecondary
                }
                TLText { text: qsTrId("Add test"); size: 15; weight: Font.Medium; color: Theme.inkSecondary }
            }
        }
    }
}
