pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Blocks
import Tolvi.Shell

// A learn block: one concept at a time with its explanation, key points
// (marked where recall showed them) and diagram, the profile note and
// "Report wrong info" beside it (below it in a narrow window), and the
// footer with the next block, "Explain differently" and "Next concept" or
// "Continue" (Ctrl+Return). The rules live in LearnBlockModel.
Item {
    id: view
    required property ScreenContext context
    property double blockID: 0
    readonly property LearnBlockModel model: vm
    // Room for the side column beside the main one.
    readonly property bool wide: width >= Theme.scale.len(640) + Theme.scale.len(440) + 48 * 3
    signal done()

    LearnBlockModel {
        id: vm
        context: view.context
        blockID: view.blockID
        onDone: view.done()
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: vm.conceptCount > 0
        onActivated: vm.advance()
    }
    // No concepts: nothing to teach.
    Column {
        objectName: "learnEmpty"
        x: 40
        y: 40
        width: view.width - 80
        spacing: 12
        visible: vm.conceptCount === 0
        TLEmpty {
            width: parent.width
            title: qsTrId("No concepts in this block.")
            message: qsTrId("Build the map from your material first.")
        }
        TLButton {
            objectName: "learnEmptyContinue"
            kind: TLButton.Primary
            text: qsTrId("Continue")
            onClicked: vm.finish()
        }
    }

    Flickable {
        id: scroller
        objectName: "learnScroller"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footer.top
        visible: vm.conceptCount > 0
        contentWidth: width
        contentHeight: content.height + 40 + 28
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        T.ScrollBar.vertical: AppScrollBar {}

        Item {
            id: content
            readonly property real mainWidth: view.wide ? Theme.scale.len(640)
                                                        : Math.min(Theme.scale.len(640), scroller.width - 2 * content.margin)
            readonly property real margin: view.wide ? 48 : 32
            x: view.wide ? Math.max(content.margin, (scroller.width - content.width) / 2) : content.margin
            y: 40
            width: view.wide ? content.mainWidth + 48 + side.width : content.mainWidth
            height: view.wide ? Math.max(main.height, side.height) : main.height + 32 + side.height

            Column {
                id: main
                width: content.mainWidth
                spacing: 20

                Rectangle {
                    objectName: "recallBanner"
                    visible: vm.recallBanner !== ""
                    width: Math.min(main.width, bannerText.implicitWidth + 20)
                    height: Math.max(Theme.scale.len(28), bannerText.implicitHeight + 8)
                    radius: 4
                    color: Theme.accentBg
                    TLText {
                        id: bannerText
                        x: 10
                        width: parent.width - 20
                        anchors.verticalCenter: parent.verticalCenter
                        wrapMode: Text.Wrap
                        text: vm.recallBanner
                        size: 13.5
                        weight: Font.Medium
                        color: Theme.accentInk
                    }
                }
                TLText {
                    objectName: "conceptName"
                    width: main.width
                    wrapMode: Text.Wrap
                    text: vm.conceptName
                    size: 32
                    weight: Font.DemiBold
                    font.letterSpacing: -0.025 * Math.round(Theme.scale.len(32))
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                MarkdownView {
                    objectName: "explanation"
                    width: main.width
                    visible: vm.showsExplanation
                    text: vm.explanation
                    size: 17 / 1.15
                }
                AIWorking {
                    objectName: "learnWorking"
                    visible: !vm.showsExplanation && vm.working
                    label: vm.workingLabel
                    activity: view.context.router ? view.context.router.lastDecision : ""
                    cancellable: true
                    onCancel: vm.cancel()
                }
                ErrorLine {
                    objectName: "learnError"
                    width: main.width
                    visible: vm.error !== "" && !vm.working
                    text: vm.error
                    onRetry: vm.retry()
                }

                // The key points, marked where recall showed them.
                Column {
                    objectName: "keyPoints"
                    width: main.width
                    visible: vm.keyPoints.length > 0
                    TLText {
                        bottomPadding: 8
                        text: qsTrId("Key points")
                        size: 13
                        weight: Font.Medium
                        color: Theme.inkMuted
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Repeater {
                        model: vm.keyPoints
                        delegate: Item {
                            id: pointRow
                            required property var modelData
                            required property int index
                            objectName: "keyPoint" + index
                            readonly property bool recalled: modelData.recalled
                            width: main.width
                            height: Math.max(mark.height, pointText.height) + 20
                            Accessible.role: Accessible.StaticText
                            Accessible.name: (recalled ? qsTrId("Recalled") : qsTrId("Not recalled yet")) + ": " + modelData.text

                            Rectangle {
                                width: parent.width
                                height: 1
                                color: Theme.line
                            }
                            Rectangle {
                                id: mark
                                y: 10
                                width: Math.round(Theme.scale.len(22))
                                height: width
                                radius: width / 2
                                color: pointRow.recalled ? Theme.successBg : Theme.accentBg
                                TLIcon {
                                    anchors.centerIn: parent
                                    visible: pointRow.recalled
                                    glyph: "check"
                                    size: 12
                                    weight: 2.4
                                    color: Theme.success
                                }
                                TLText {
                                    anchors.centerIn: parent
                                    visible: !pointRow.recalled
                                    text: qsTrId("!")
                                    size: 13
                                    weight: Font.Bold
                                    color: Theme.accentInk
                                }
                            }
                            MathText {
                                id: pointText
                                x: mark.width + 12
                                y: 10
                                width: parent.width - x
                                text: pointRow.modelData.text
                                size: 15.5 / 1.15
                                weight: pointRow.recalled ? Font.Normal : Font.Medium
                                color: pointRow.recalled ? Theme.inkSecondary : Theme.ink
                            }
                        }
                    }
                }
            }

            Column {
                id: side
                x: view.wide ? main.width + 48 : 0
                y: view.wide ? 0 : main.height + 32
                width: view.wide ? Theme.scale.len(440) : content.mainWidth
                spacing: 20

                Column {
                    objectName: "diagram"
                    width: side.width
                    spacing: 10
                    visible: vm.diagram !== ""
                    RichText {
                        width: parent.width
                        text: vm.diagram
                        size: 14
                        interactive: true
                    }
                    MathText {
                        x: 4
                        width: parent.width - 8
                        visible: vm.caption !== ""
                        text: vm.caption
                        size: 14 / 1.15
                        color: Theme.inkSecondary
                    }
                }
                Column {
                    width: side.width
                    spacing: 8
                    TLText {
                        objectName: "profileNote"
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: vm.profileNote
                        size: 14
                        color: Theme.inkMuted
                    }
                    TLPlainButton {
                        id: report
                        objectName: "reportWrongInfo"
                        implicitWidth: implicitContentWidth
                        implicitHeight: implicitContentHeight + 4
                        text: qsTrId("Report wrong info")
                        onClicked: vm.reportWrongInfo()
                        contentItem: TLText {
                            text: report.text
                            size: 14
                            color: Theme.inkSecondary
                            Rectangle {
                                y: parent.height - 1
                                width: parent.width
                                height: 1
                                color: Theme.lineStrong
                            }
                        }
                    }
                }
            }
        }
    }

    // The footer.
    Item {
        id: footer
        objectName: "learnFooter"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: vm.conceptCount > 0 ? 72 : 0
        visible: vm.conceptCount > 0

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.line
        }
        TLText {
            objectName: "nextPreview"
            anchors.left: parent.left
            anchors.leftMargin: 32
            anchors.right: footerButtons.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: vm.nextPreview
            size: 14
            color: Theme.inkMuted
        }
        Row {
            id: footerButtons
            anchors.right: parent.right
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            TLText {
                objectName: "positionText"
                anchors.verticalCenter: parent.verticalCenter
                visible: vm.positionText !== ""
                text: vm.positionText
                size: 14
                color: Theme.inkMuted
            }
            TLButton {
                objectName: "explainDifferently"
                anchors.verticalCenter: parent.verticalCenter
                kind: TLButton.Secondary
                designHeight: 36
                enabled: !vm.working
                text: qsTrId("Explain differently")
                onClicked: vm.explainDifferently()
            }
            TLButton {
                id: advanceButton
                objectName: "advance"
                anchors.verticalCenter: parent.verticalCenter
                kind: TLButton.Primary
                designHeight: 36
                text: vm.advanceLabel
                onClicked: vm.advance()
                contentItem: ButtonKeyLabel {
                    text: advanceButton.text
                    keys: "Ctrl+Return"
                    color: advanceButton.foreground
                }
            }
        }
    }
}
