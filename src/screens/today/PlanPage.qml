import QtQuick
import Tolvi.Design
import Tolvi.Screens.Today
import Tolvi.Shell

// The Plan page: the fourteen days ahead as day columns that scroll both
// ways, `visibleDays` of them sharing the width; the week's title and
// subtitle with the subject legend above, the minutes line below, which opens
// the weekday minutes. The bar holds the day count, "Sync to Calendar" and
// "Replan". The rules and every text live in PlanPageModel, which derives
// them off the GUI thread: until the first plan comes the page shows its bar
// and, should it take a moment, a spinner.
TLPage {
    id: plan
    readonly property PlanPageModel model: vm
    readonly property real columnWidth: vm.columnWidth(areaWidth - 2 * sidePadding, vm.visibleDays, vm.interfaceScale)

    objectName: "planPage"
    topPadding: 8
    bottomPadding: 28

    actions: [
        TLSegmented {
            objectName: "visibleDays"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            options: [{ value: 1, label: qsTrId("1 day") }, { value: 3, label: qsTrId("3 days") },
                      { value: 5, label: qsTrId("5 days") }, { value: 7, label: qsTrId("7 days") }]
            selection: vm.visibleDays
            onActivated: value => vm.visibleDays = value
            Accessible.name: qsTrId("How many days to show at once")
            HoverHandler { id: daysHover }
            TLToolTip {
                text: qsTrId("How many days to show at once")
                visible: daysHover.hovered
            }
        },
        TLButton {
            objectName: "syncButton"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            kind: TLButton.Secondary
            compact: true
            glyph: "calendar"
            text: vm.syncing ? qsTrId("Syncing…") : qsTrId("Sync to Calendar")
            enabled: !vm.syncing
            onClicked: vm.syncToCalendar()
        },
        TLButton {
            objectName: "replanButton"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            kind: TLButton.Secondary
            compact: true
            glyph: "refresh"
            text: qsTrId("Replan")
            onClicked: vm.replan()
        }
    ]

    PlanPageModel {
        id: vm
        context: plan.context
    }

    Column {
        id: content
        width: parent.width
        spacing: 22

        FiguresWaiting {
            objectName: "planWaiting"
            width: parent.width
            waiting: !vm.ready
            name: qsTrId("Planning your days")
        }

        Item {
            id: header
            visible: vm.ready
            readonly property bool oneLine: titleBlock.implicitWidth + 24 + legendLine.implicitWidth <= width
            width: parent.width
            height: oneLine ? Math.max(titleBlock.height, legendLine.height)
                            : titleBlock.height + (vm.legend.length > 0 ? 12 + legend.height : 0)

            component LegendEntry: Row {
                required property var modelData
                spacing: 8
                SubjectSquare {
                    anchors.verticalCenter: parent.verticalCenter
                    hex: parent.modelData.color
                    size: 10
                }
                TLText {
                    text: parent.modelData.name
                    size: 14
                    color: Theme.inkSecondary
                }
            }

            PageTitle {
                id: titleBlock
                objectName: "planTitle"
                width: header.oneLine ? implicitWidth : header.width
                title: vm.title
                subtitle: vm.subtitle
            }
            // On the title's line, at its foot, when it fits there.
            Row {
                id: legendLine
                objectName: "legend"
                visible: header.oneLine
                x: header.width - width
                y: titleBlock.height - height
                spacing: 16
                Repeater {
                    model: vm.legend
                    LegendEntry {}
                }
            }
            // Else under the title, as many a line as fit.
            Flow {
                id: legend
                visible: !header.oneLine
                y: titleBlock.height + 12
                width: header.width
                spacing: 16
                Repeater {
                    model: header.oneLine ? [] : vm.legend
                    LegendEntry {}
                }
            }
        }

        Flickable {
            id: area
            objectName: "dayArea"
            visible: vm.ready
            // The page's height less what stands above and below the columns.
            readonly property real fill: plan.height - 52 - plan.topPadding - plan.bottomPadding
                                         - header.height - minutesButton.height - 2 * content.spacing
            width: parent.width
            height: Math.max(Theme.scale.len(220), fill)
            contentWidth: dayRow.width
            contentHeight: Math.max(height, dayRow.height)
            flickableDirection: Flickable.HorizontalAndVerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            // The columns are made anew on "Replan", back at the first day.
            Connections {
                target: vm
                function onReplansChanged() {
                    area.contentX = 0;
                    area.contentY = 0;
                }
            }

            function reveal(item) {
                const p = item.mapToItem(dayRow, 0, 0);
                if (p.x < contentX) contentX = p.x;
                else if (p.x + item.width > contentX + width) contentX = Math.min(p.x + item.width - width, contentWidth - width);
                if (p.y < contentY) contentY = p.y;
                else if (p.y + item.height > contentY + height) contentY = Math.min(p.y + item.height - height, contentHeight - height);
            }

            Row {
                id: dayRow
                spacing: 10
                // Qt 6.4 has no bound component behaviour: the columns reach
                // the page by its ids.
                // qmllint disable unqualified
                Repeater {
                    id: columns
                    model: vm.days
                    TLAsyncLoader {
                        id: slot
                        required property var modelData
                        required property int index
                        readonly property real startX: index * (plan.columnWidth + dayRow.spacing)
                        readonly property bool inView: startX < area.contentX + area.width && startX + width > area.contentX
                        property bool made: false
                        width: plan.columnWidth
                        height: item ? Math.max(area.height, item.implicitHeight) : area.height
                        // Made once it first scrolls into view, over the
                        // frames after the plan comes.
                        active: made || inView
                        onInViewChanged: if (inView) made = true
                        sourceComponent: PlanDayColumn {
                            day: slot.modelData
                            dayIndex: slot.index
                            model: vm
                            onFocused: item => area.reveal(item)
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }

        TLPlainButton {
            id: minutesButton
            objectName: "minutesLine"
            visible: vm.ready
            width: Math.min(implicitWidth, parent.width)
            implicitWidth: minutesText.implicitWidth
            implicitHeight: minutesText.implicitHeight
            text: vm.minutesLine
            onClicked: editor.open()
            TLText {
                id: minutesText
                width: parent.width
                text: vm.minutesLine
                size: 14
                color: Theme.inkMuted
                wrapMode: Text.Wrap
            }

            TLMenuPopup {
                id: editor
                objectName: "minutesEditor"
                // Above the line, by its content's height: the height can be
                // cut to fit the window, and a place that follows the cut
                // height would move the popup again on every layout.
                y: -implicitHeight - 8
                margins: 8
                padding: 16
                WeekdayMinutesEditor {
                    model: vm
                }
            }
        }
    }
}
