import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Session
import Tolvi.Shell

// The end of a session on one scrolling page: the headline and verdict, the
// tiles, the mistakes by type beside (or above) what comes back when, and the
// footer with the session's AI usage, "Keep going, 15 min" and "Back to
// Today" (Ctrl+Return). Each showing fixes the session's end, tokens and
// report text; the rules and texts live in SessionReportModel.
Item {
    id: report
    required property ScreenContext context
    required property SessionRunnerModel runner
    // The runner offers another round; without it the button is absent.
    property bool canKeepGoing: true
    readonly property SessionReportModel model: vm

    SessionReportModel {
        id: vm
        context: report.context
    }
    Component.onCompleted: vm.finalize()

    Item {
        id: topBar
        width: parent.width
        height: Theme.scale.len(56)
        TLText {
            objectName: "reportHeader"
            x: 94
            width: parent.width - 94 - 20
            anchors.verticalCenter: parent.verticalCenter
            text: vm.headerText
            size: 14
            color: Theme.inkMuted
            elide: Text.ElideRight
        }
    }

    Flickable {
        id: scroller
        objectName: "reportScroller"
        anchors.fill: parent
        anchors.topMargin: topBar.height
        contentWidth: width
        contentHeight: page.implicitHeight + 36 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {
            id: scrollBar
        }
        Keys.onPressed: event => event.accepted = scrollBar.scrollByKey(scroller, event.key)

        Column {
            id: page
            readonly property bool sideBySide: width >= Theme.scale.len(360 + 16 + 460)
            width: Math.min(Theme.scale.len(980), scroller.width - 96)
            x: (scroller.width - width) / 2
            y: 36
            spacing: 26

            Column {
                width: parent.width
                spacing: 10
                Row {
                    spacing: 8
                    TLIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "check"
                        size: 18
                        weight: 2
                        color: Theme.success
                    }
                    TLText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("Session done")
                        size: 15
                        weight: Font.Medium
                        color: Theme.success
                    }
                }
                TLText {
                    objectName: "reportHeadline"
                    width: parent.width
                    text: vm.headline
                    size: 40
                    weight: Font.DemiBold
                    font.letterSpacing: -0.025 * Math.round(Theme.scale.font(40))
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                TLText {
                    objectName: "reportVerdict"
                    width: parent.width
                    text: vm.verdict
                    size: 17
                    color: Theme.inkSecondary
                    wrapMode: Text.Wrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Theme.scale.len(26)
                }
            }

            Rectangle {
                objectName: "reportTiles"
                width: parent.width
                height: tileRow.height
                radius: 10
                color: Theme.card
                border.color: Theme.line
                border.width: 1
                Row {
                    id: tileRow
                    width: parent.width
                    Repeater {
                        model: vm.tiles
                        delegate: Item {
                            id: tileItem
                            required property var modelData
                            required property int index
                            width: parent ? parent.width / 4 : 0
                            height: tileColumn.implicitHeight + 36
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.title + ": " + modelData.value + ", " + modelData.detail
                            Column {
                                id: tileColumn
                                x: 22
                                y: 18
                                width: parent.width - 44
                                TLText {
                                    width: parent.width
                                    text: tileItem.modelData.title
                                    size: 13
                                    weight: Font.Medium
                                    color: Theme.inkMuted
                                    elide: Text.ElideRight
                                }
                                TLText {
                                    width: parent.width
                                    height: Theme.scale.len(34)
                                    verticalAlignment: Text.AlignVCenter
                                    text: tileItem.modelData.value
                                    size: 26
                                    weight: Font.DemiBold
                                    elide: Text.ElideRight
                                }
                                TLText {
                                    width: parent.width
                                    text: tileItem.modelData.detail
                                    size: 13
                                    color: Theme.inkMuted
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 3
                                    elide: Text.ElideRight
                                }
                            }
                            Rectangle {
                                visible: tileItem.index < 3
                                anchors.right: parent.right
                                width: 1
                                height: tileItem.parent ? tileItem.parent.height : 0
                                color: Theme.line
                            }
                        }
                    }
                }
            }

            Item {
                id: cards
                width: parent.width
                height: page.sideBySide ? Math.max(mistakesCard.height, comesBackCard.height)
                                        : mistakesCard.height + 16 + comesBackCard.height

                TLCard {
                    id: mistakesCard
                    objectName: "mistakesCard"
                    width: page.sideBySide ? cards.width - 16 - comesBackCard.width : cards.width
                    topInset: 20
                    leadingInset: 22
                    bottomInset: 20
                    trailingInset: 22
                    TLText {
                        text: qsTrId("Mistakes by type")
                        size: 18
                        weight: Font.DemiBold
                        bottomPadding: 10
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    TLText {
                        objectName: "mistakesEmpty"
                        visible: vm.mistakes.length === 0
                        width: parent.width
                        text: vm.mistakesEmptyText
                        size: 15
                        color: Theme.inkSecondary
                        topPadding: 8
                        bottomPadding: 8
                        wrapMode: Text.Wrap
                    }
                    Repeater {
                        model: vm.mistakes
                        delegate: Item {
                            id: mistakeRow
                            required property var modelData
                            required property int index
                            width: parent ? parent.width : 0
                            height: Math.max(kindLabel.implicitHeight, 10) + 16
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.label + ": " + modelData.count
                            TLText {
                                id: kindLabel
                                width: 120
                                anchors.verticalCenter: parent.verticalCenter
                                text: mistakeRow.modelData.label
                                size: 15
                                elide: Text.ElideRight
                            }
                            Item {
                                id: track
                                x: 120 + 14
                                width: parent.width - 120 - 14 - 14 - 28
                                height: 10
                                anchors.verticalCenter: parent.verticalCenter
                                Rectangle {
                                    anchors.fill: parent
                                    radius: 3
                                    color: Theme.divider
                                }
                                Rectangle {
                                    width: track.width * mistakeRow.modelData.fraction
                                    height: parent.height
                                    radius: 3
                                    color: mistakeRow.index === 0 ? Theme.warning : Theme.ink
                                }
                            }
                            TLText {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 28
                                horizontalAlignment: Text.AlignRight
                                text: String(mistakeRow.modelData.count)
                                size: 15
                                weight: Font.DemiBold
                            }
                        }
                    }
                    TLText {
                        objectName: "mistakesHint"
                        visible: vm.mistakesHint !== ""
                        width: parent.width
                        topPadding: 12
                        text: vm.mistakesHint
                        size: 14
                        color: Theme.inkSecondary
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                    }
                }

                TLCard {
                    id: comesBackCard
                    objectName: "comesBackCard"
                    x: page.sideBySide ? cards.width - width : 0
                    y: page.sideBySide ? 0 : mistakesCard.height + 16
                    width: page.sideBySide ? Math.max(Theme.scale.len(460), (cards.width - 16) / 2) : cards.width
                    topInset: 20
                    leadingInset: 22
                    bottomInset: 20
                    trailingInset: 22
                    TLText {
                        text: qsTrId("What comes back when")
                        size: 18
                        weight: Font.DemiBold
                        bottomPadding: 4
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    TLText {
                        visible: vm.comesBack.length === 0
                        text: qsTrId("Nothing studied yet.")
                        size: 15
                        color: Theme.inkSecondary
                        topPadding: 8
                    }
                    Repeater {
                        model: vm.comesBack
                        delegate: Item {
                            id: backRow
                            required property var modelData
                            required property int index
                            width: parent ? parent.width : 0
                            height: whenText.implicitHeight + 24
                            Accessible.role: Accessible.StaticText
                            Accessible.name: modelData.when + ", " + modelData.name + ", " + modelData.what
                            Rectangle {
                                visible: backRow.index > 0
                                width: parent.width
                                height: 1
                                color: Theme.line
                            }
                            TLText {
                                id: whenText
                                y: 12
                                width: Theme.scale.len(96)
                                text: backRow.modelData.when
                                size: 14
                                weight: Font.Medium
                                color: backRow.modelData.tone === "accent" ? Theme.accentInk
                                     : backRow.modelData.tone === "primary" ? Theme.ink : Theme.inkMuted
                                elide: Text.ElideRight
                            }
                            TLText {
                                anchors.baseline: whenText.baseline
                                x: whenText.width + 14
                                width: parent.width - x - 14 - whatText.width
                                text: backRow.modelData.name
                                size: 15
                                color: backRow.modelData.mastered ? Theme.inkSecondary : Theme.ink
                                elide: Text.ElideRight
                            }
                            TLText {
                                id: whatText
                                anchors.baseline: whenText.baseline
                                anchors.right: parent.right
                                width: Math.min(implicitWidth, parent.width * 0.45)
                                text: backRow.modelData.what
                                size: 14
                                color: backRow.modelData.mastered ? Theme.success : Theme.inkMuted
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }

            Item {
                id: footer
                width: parent.width
                height: Math.max(back.height, usage.implicitHeight)
                Row {
                    id: usage
                    spacing: 8
                    width: footer.width - buttons.width - 12
                    anchors.verticalCenter: parent.verticalCenter
                    TLIcon {
                        id: bolt
                        anchors.verticalCenter: parent.verticalCenter
                        glyph: "bolt"
                        size: 15
                        weight: 1.6
                        color: Theme.inkSecondary
                    }
                    TLText {
                        objectName: "reportUsage"
                        anchors.verticalCenter: parent.verticalCenter
                        width: usage.width - bolt.width - 8
                        text: vm.usageText
                        size: 14.5
                        color: Theme.inkSecondary
                        elide: Text.ElideRight
                    }
                }
                Row {
                    id: buttons
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    TLButton {
                        objectName: "reportKeepGoing"
                        visible: report.canKeepGoing
                        kind: TLButton.Secondary
                        designHeight: 38
                        text: qsTrId("Keep going, 15 min")
                        onClicked: report.runner.keepGoing()
                    }
                    TLButton {
                        id: back
                        objectName: "backToToday"
                        kind: TLButton.Primary
                        designHeight: 38
                        text: qsTrId("Back to Today")
                        onClicked: report.runner.closeReport()
                        contentItem: ButtonKeyLabel {
                            text: back.text
                            keys: "Ctrl+Return"
                            color: back.foreground
                        }
                    }
                }
            }
        }
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: !report.runner.context.state.modalOpen
        onActivated: report.runner.closeReport()
    }
}
