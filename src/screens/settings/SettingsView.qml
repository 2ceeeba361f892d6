pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Screens.Settings
import Tolvi.Shell

// The card's content: the section list on the left; on the right the header
// (the section's title, the AI section's tabs, the "esc" hint and the close
// button) over the chosen section in a scrolling column.
Item {
    id: view
    required property SettingsFrame frame
    required property ScreenContext context

    Rectangle {
        id: sectionList
        width: Theme.scale.len(220)
        height: parent.height
        color: "transparent"

        Column {
            x: 12
            y: 18
            width: parent.width - 24
            spacing: 2

            TLText {
                leftPadding: 10
                bottomPadding: 14
                text: qsTrId("Settings")
                size: 18
                weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Repeater {
                model: view.frame.sections
                TLRow {
                    id: sectionRow
                    required property var modelData
                    objectName: "section_" + modelData.id
                    width: parent.width
                    implicitHeight: Theme.scale.len(36)
                    selected: view.frame.section === modelData.id
                    text: modelData.title
                    onClicked: view.frame.section = sectionRow.modelData.id

                    Row {
                        height: sectionRow.height
                        spacing: 10
                        TLIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            glyph: sectionRow.modelData.glyph
                            size: 17
                            weight: 1.6
                            color: sectionRow.foreground
                        }
                        TLText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: sectionRow.modelData.title
                            size: 14.5
                            weight: sectionRow.selected ? Font.Medium : Font.Normal
                            color: sectionRow.foreground
                        }
                    }
                }
            }
        }
        Rectangle {
            anchors.right: parent.right
            width: 1
            height: parent.height
            color: Theme.line
        }
    }

    Item {
        id: right
        x: sectionList.width
        width: parent.width - sectionList.width
        height: parent.height

        Item {
            id: header
            width: parent.width
            height: Math.max(titleText.implicitHeight, closeButton.height) + 18 + 14

            TLText {
                id: titleText
                objectName: "settingsTitle"
                x: 24
                y: 18 + (closeButton.height - implicitHeight) / 2
                text: view.frame.title
                size: 20
                weight: Font.DemiBold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            SettingsTabs {
                id: aiTabs
                objectName: "aiTabs"
                visible: view.frame.section === "ai"
                x: titleText.x + titleText.width + 14
                anchors.verticalCenter: titleText.verticalCenter
                options: view.frame.aiTabs
                selection: view.frame.aiTab
                onActivated: id => view.frame.aiTab = id
            }
            KeyCap {
                id: escCap
                // Left out where the tabs would run into it.
                visible: !aiTabs.visible || aiTabs.x + aiTabs.width + 14 <= closeButton.x - 14 - width
                anchors.right: closeButton.left
                anchors.rightMargin: 14
                anchors.verticalCenter: closeButton.verticalCenter
                keys: "esc"
            }
            TLIconButton {
                id: closeButton
                objectName: "closeSettings"
                anchors.right: parent.right
                anchors.rightMargin: 20
                y: 18
                glyph: "xmark"
                side: 30
                iconSize: 16
                weight: 1.8
                label: qsTrId("Close settings")
                onClicked: view.frame.close()
            }
        }

        Flickable {
            id: scroller
            objectName: "settingsScroller"
            y: header.height
            width: parent.width
            height: parent.height - header.height
            clip: true
            contentWidth: width
            contentHeight: content.height + 24
            boundsBehavior: Flickable.StopAtBounds
            T.ScrollBar.vertical: AppScrollBar {}

            // The section's view, made anew for each section and tab, over
            // the frames after the one that asks for it.
            TLAsyncLoader {
                id: content
                objectName: "settingsContent"
                x: 24
                width: scroller.width - 48
                onLoaded: scroller.contentY = 0
            }
        }
    }

    function showContent() {
        const files = { general: "GeneralSettings.qml", profiles: "ProfilesSettings.qml",
                        providers: "ProviderSettings.qml", routing: "RoutingSettings.qml", data: "DataSettings.qml" };
        content.setSource(Qt.resolvedUrl(files[view.frame.content] ?? files.general), { context: view.context });
    }
    Connections {
        target: view.frame
        function onContentChanged() { view.showContent(); }
    }
    Component.onCompleted: showContent()
}
