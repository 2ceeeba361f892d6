import QtQuick
import Tolvi.Design
import Tolvi.Screens.Session
import Tolvi.Screens.Today
import Tolvi.Shell

// The home page: the greeting and today's summary, then today's plan, the
// upcoming tests, the AI connection, the figures and the open captures; the
// first-run checklist while there is no subject. Below 820 points of width the
// page is compact: the plan and the tests only, each row of the plan its own
// start. The rules and every text live in TodayPageModel, which reads them off
// the GUI thread: until the first figures come the page shows its date and,
// should they take a moment, a spinner where the cards go.
TLPage {
    id: today
    readonly property TodayPageModel model: vm
    readonly property bool compact: vm.isCompact(areaWidth)
    readonly property bool cards: vm.ready && !vm.firstRun

    objectName: "todayPage"
    title: compact ? "" : vm.greeting
    subtitle: compact ? "" : vm.summary
    sidePadding: compact ? 24 : 40
    topPadding: compact && cards ? 6 : 8
    bottomPadding: compact && cards ? 20 : 40
    spacing: compact && cards ? 16 : 28

    barLeading: TLText {
        objectName: "todayDate"
        text: vm.dateLabel
        size: 14
        color: Theme.inkMuted
        visible: !today.compact
    }
    actions: PlanBadge {
        router: today.context.router
    }

    TodayPageModel {
        id: vm
        context: today.context
    }

    Column {
        width: parent.width
        spacing: today.spacing

        CompactHeader {
            visible: today.compact
            width: parent.width
            dateLabel: vm.dateLabel
            greeting: vm.greeting
        }

        FiguresWaiting {
            objectName: "todayWaiting"
            width: parent.width
            waiting: !cardsLoader.visible
            name: qsTrId("Loading today's figures")
        }

        // The cards come with the first figures, made over the next frames so
        // that the page's first frame never waits for them. Qt 6.4 has no
        // bound component behaviour for a loaded component: its items reach
        // the page and its model by their ids.
        // qmllint disable unqualified
        TLAsyncLoader {
            id: cardsLoader
            objectName: "todayCards"
            width: parent.width
            active: vm.ready
            sourceComponent: Column {
                width: cardsLoader.width
                spacing: today.spacing

                FirstRun {
                    visible: vm.firstRun
                    width: parent.width
                    model: vm
                }

                TLCard {
                    objectName: "compactPlanCard"
                    visible: today.cards && today.compact
                    width: parent.width
                    topInset: 14; leadingInset: 16; bottomInset: 12; trailingInset: 16
                    CompactPlanCard {
                        width: parent.width
                        model: vm
                    }
                }

                TLCard {
                    visible: today.cards && today.compact
                    width: parent.width
                    topInset: 12; leadingInset: 16; bottomInset: 12; trailingInset: 16
                    CompactTestsCard {
                        width: parent.width
                        model: vm
                    }
                }

                Row {
                    id: wideRow
                    visible: today.cards && !today.compact
                    width: parent.width
                    spacing: 20
                    TLCard {
                        objectName: "widePlanCard"
                        width: vm.planCardWidth(today.areaWidth)
                        topInset: 20; leadingInset: 22; bottomInset: 18; trailingInset: 22
                        PlanCard {
                            width: parent.width
                            model: vm
                        }
                    }
                    Column {
                        width: wideRow.width - wideRow.spacing - vm.planCardWidth(today.areaWidth)
                        spacing: 20
                        TLCard {
                            width: parent.width
                            topInset: 20; leadingInset: 22; bottomInset: 20; trailingInset: 22
                            TestsCard {
                                width: parent.width
                                model: vm
                            }
                        }
                        TLCard {
                            width: parent.width
                            topInset: 20; leadingInset: 22; bottomInset: 20; trailingInset: 22
                            AICard {
                                width: parent.width
                                model: vm
                            }
                        }
                    }
                }

                FiguresRow {
                    visible: today.cards && !today.compact
                    width: parent.width
                    model: vm
                }

                TLCard {
                    objectName: "capturesCard"
                    visible: today.cards && vm.openCaptures > 0
                    width: parent.width
                    topInset: 20; leadingInset: 22; bottomInset: 20; trailingInset: 22
                    CapturesCard {
                        width: parent.width
                        model: vm
                    }
                }
            }
        }
        // qmllint enable unqualified
    }
}
