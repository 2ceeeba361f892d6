import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today
import Tolvi.Shell

// The Progress page: the last twelve weeks of study, the mastery of each
// subject, the tests' forecasts against their real grades, the mistakes by
// type and the AI usage of the last 60 days by task. Read-only; the figures
// live in ProgressPageModel, which derives them off the GUI thread: until the
// first come the page shows its title and, should they take a moment, a
// spinner.
TLPage {
    id: progress
    readonly property ProgressPageModel model: vm

    objectName: "progressPage"
    title: qsTrId("Progress")
    subtitle: qsTrId("Mastery, forecasts against real grades, your mistakes and what the AI cost.")

    ProgressPageModel {
        id: vm
        context: progress.context
    }

    FiguresWaiting {
        objectName: "progressWaiting"
        width: parent.width
        waiting: !vm.ready
        name: qsTrId("Progress")
    }

    Column {
        visible: vm.ready
        width: parent.width
        spacing: 32

        Column {
            width: parent.width
            spacing: 10
            TLSectionHeader {
                width: parent.width
                title: qsTrId("Last 12 weeks")
            }
            HeatGrid {
                objectName: "heatGrid"
                cells: vm.cells
            }
        }

        Column {
            width: parent.width
            spacing: 10
            TLSectionHeader {
                width: parent.width
                title: qsTrId("Subjects")
            }
            Repeater {
                model: vm.subjects
                Row {
                    id: subjectRow
                    required property var modelData
                    width: parent.width
                    spacing: 14
                    TLText {
                        id: subjectName
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.scale.len(220)
                        text: subjectRow.modelData.name
                        size: 14
                        elide: Text.ElideRight
                    }
                    TLMeter {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(60, subjectRow.width - subjectName.width - percent.width - 28)
                        value: subjectRow.modelData.mastery
                        barHeight: 6
                    }
                    TLText {
                        id: percent
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.scale.len(44)
                        horizontalAlignment: Text.AlignRight
                        text: subjectRow.modelData.percent
                        size: 13
                        color: Theme.inkSecondary
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 4
            TLSectionHeader {
                width: parent.width
                title: qsTrId("Forecast vs. real grade")
            }
            TLEmpty {
                visible: vm.graded.length === 0
                width: parent.width
                title: qsTrId("No real grades yet")
                message: qsTrId("Enter your grade on a test after the exam to see how close the forecast was.")
            }
            Repeater {
                model: vm.graded
                Item {
                    id: gradeRow
                    required property var modelData
                    objectName: "gradeRow"
                    width: parent.width
                    height: Math.max(36, figures.height)
                    TLText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - figures.width - 16
                        text: gradeRow.modelData.name
                        size: 14
                        elide: Text.ElideRight
                    }
                    Row {
                        id: figures
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 14
                        TLText {
                            text: gradeRow.modelData.forecast
                            size: 13
                            color: Theme.inkSecondary
                        }
                        TLText {
                            text: gradeRow.modelData.real
                            size: 13
                        }
                        TLText {
                            objectName: "gradeDifference"
                            visible: gradeRow.modelData.difference !== ""
                            width: 50
                            horizontalAlignment: Text.AlignRight
                            text: gradeRow.modelData.difference
                            size: 13
                            weight: Font.Medium
                            color: gradeRow.modelData.close ? Theme.success : Theme.warning
                        }
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8
            TLSectionHeader {
                width: parent.width
                title: qsTrId("Mistakes by type")
            }
            TLEmpty {
                visible: vm.mistakes.length === 0
                width: parent.width
                title: qsTrId("No mistakes logged yet")
            }
            Repeater {
                model: vm.mistakes
                Row {
                    id: mistakeRow
                    required property var modelData
                    width: parent.width
                    spacing: 14
                    TLText {
                        id: mistakeLabel
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.scale.len(220)
                        text: mistakeRow.modelData.label
                        size: 14
                        elide: Text.ElideRight
                    }
                    TLMeter {
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(60, mistakeRow.width - mistakeLabel.width - count.width - 28)
                        value: mistakeRow.modelData.share
                        tint: Theme.warning
                        barHeight: 6
                    }
                    TLText {
                        id: count
                        anchors.verticalCenter: parent.verticalCenter
                        width: Theme.scale.len(44)
                        horizontalAlignment: Text.AlignRight
                        text: mistakeRow.modelData.count
                        size: 13
                        color: Theme.inkSecondary
                    }
                }
            }
        }

        Column {
            width: parent.width
            spacing: 8
            TLSectionHeader {
                width: parent.width
                title: qsTrId("AI usage by task (60 days)")
            }
            UsageTable {
                objectName: "usageTable"
                width: parent.width
                rows: vm.usage
            }
        }
    }
}
