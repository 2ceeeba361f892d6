import QtQuick
import QtQuick.Templates as T
import Tolvi.Design
import Tolvi.Shell
import Tolvi.Screens.Onboarding

// The first-run flow over the whole window: the top bar with the step
// segments and counter, the step in a scrolling column, and the footer with
// Back, Skip for now and the primary button (Ctrl+Return).
Item {
    id: view
    required property ScreenContext context
    readonly property OnboardingModel model: vm
    readonly property real columnWidth: Math.min(Theme.scale.len(860), width - 96)

    OnboardingModel { id: vm; context: view.context }

    Rectangle { anchors.fill: parent; color: Theme.page }

    Item {
        id: topBar
        width: parent.width
        height: 56
        Row {
            id: stepHeader
            anchors.centerIn: parent
            spacing: 12
            TLSegments {
                objectName: "stepSegments"
                anchors.verticalCenter: parent.verticalCenter
                count: vm.lastStep + 1
                current: vm.step
                barHeight: 5
                segmentWidth: 36
            }
            TLText {
                objectName: "stepCounter"
                anchors.verticalCenter: parent.verticalCenter
                text: vm.counter
                size: 14
                color: Theme.inkMuted
            }
        }
        TolviLockup {
            x: 94
            // A narrow window keeps the step header and drops the lockup.
            opacity: 94 + implicitWidth + 12 <= (topBar.width - stepHeader.implicitWidth) / 2 ? 1 : 0
            anchors.verticalCenter: parent.verticalCenter
            product: "study"
            size: 17
        }
    }

    Flickable {
        id: stepArea
        objectName: "stepArea"
        anchors { top: topBar.bottom; bottom: footer.top; left: parent.left; right: parent.right }
        clip: true
        contentWidth: width
        contentHeight: stepColumn.height + 28 + 24
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: AppScrollBar {}

        TLArches {
            visible: vm.step === 0
            width: stepArea.width
            height: Math.max(stepArea.height, stepArea.contentHeight)
        }

        Loader {
            id: stepColumn
            objectName: "stepContent"
            x: (stepArea.width - view.columnWidth) / 2
            y: 28
            width: view.columnWidth
            focus: true
            sourceComponent: vm.step === 0 ? welcome
                           : vm.step === 1 ? languages
                           : vm.step === 2 ? learning
                           : vm.step === 3 ? preferences
                           : vm.step === 4 ? connect
                           : vm.step === 5 ? firstSubject
                           : setup
        }
    }

    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 80
        Row {
            id: leftButtons
            x: (parent.width - view.columnWidth) / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            TLButton {
                objectName: "backButton"
                visible: vm.backShown
                kind: TLButton.Ghost
                designHeight: 38
                text: qsTrId("Back")
                onClicked: vm.back()
            }
            TLButton {
                objectName: "skipButton"
                visible: vm.skipShown
                kind: TLButton.Ghost
                designHeight: 38
                text: qsTrId("Skip for now")
                onClicked: vm.skip()
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: (parent.width - view.columnWidth) / 2
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12
            TLText {
                objectName: "firstSessionLine"
                anchors.verticalCenter: parent.verticalCenter
                // It gives way to the buttons in a narrow window.
                width: Math.min(implicitWidth, view.columnWidth - leftButtons.width - primary.width - 48)
                visible: text.length > 0 && width > 80
                text: vm.firstSessionLine
                size: 14
                color: Theme.inkMuted
                elide: Text.ElideRight
            }
            TLButton {
                id: primary
                objectName: "primaryButton"
                kind: TLButton.Primary
                designHeight: 38
                enabled: vm.primaryEnabled
                text: vm.primaryTitle
                rightPadding: leftPadding + keyCap.width + 8
                onClicked: vm.primary()
                KeyCap {
                    id: keyCap
                    anchors.right: parent.right
                    anchors.rightMargin: primary.leftPadding
                    anchors.verticalCenter: parent.verticalCenter
                    keys: primaryShortcut.nativeText
                    colored: true
                }
            }
        }
    }

    Shortcut {
        id: primaryShortcut
        sequence: "Ctrl+Return"
        // A sheet or the settings over the flow keep its keys.
        enabled: vm.primaryEnabled && !view.context.state.modalOpen
        onActivated: vm.primary()
    }
    Shortcut {
        sequence: "Ctrl+Enter"
        // A sheet or the settings over the flow keep its keys.
        enabled: vm.primaryEnabled && !view.context.state.modalOpen
        onActivated: vm.primary()
    }

    // Qt 6.4 has no bound component behaviour: the steps reach the model by its id.
    // qmllint disable unqualified
    Component { id: welcome; WelcomeStep {} }
    Component { id: languages; LanguageStep { model: vm } }
    Component { id: learning; LearningStep { model: vm } }
    Component { id: preferences; PreferencesStep { model: vm } }
    Component { id: connect; ConnectStep { model: vm } }
    Component { id: firstSubject; SubjectStep { model: vm } }
    Component { id: setup; SetupStep { model: vm; context: view.context } }
    // qmllint enable unqualified
}
