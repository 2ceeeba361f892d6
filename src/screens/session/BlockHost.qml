import QtQuick
import Tolvi.Design
import Tolvi.Screens.Session
import Tolvi.Shell

// One block of the session: the block view of its type (made with the
// context and the block), under a header of its concepts and what it asks
// for the types the host frames, or a stand-in while the program has no
// view for the type (or the view fails to load). `done` when the view is
// finished with the block.
Item {
    id: host
    required property ScreenContext context
    property double blockID: 0
    readonly property BlockHostModel model: vm
    readonly property Item view: loader.item as Item
    // The block's view holds work the student has not handed in (a view that
    // tells it has the property `unsentWork`).
    property bool unsentWork: false
    function unsentIn(view): bool { return view !== null && view.unsentWork === true }
    signal done()
    signal skipRequested()

    BlockHostModel {
        id: vm
        context: host.context
        blockID: host.blockID
    }

    Column {
        id: frameHeader
        objectName: "blockHeader"
        x: 32
        y: 28
        width: Math.min(Theme.scale.len(640), host.width - 64)
        visible: vm.framed
        spacing: 8
        TLText {
            objectName: "blockHeaderTitle"
            width: parent.width
            text: vm.headerTitle
            size: 26
            weight: Font.DemiBold
            font.letterSpacing: -0.4
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        TLText {
            width: parent.width
            text: vm.headerBlurb
            size: 15
            color: Theme.inkSecondary
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Loader {
        id: loader
        objectName: "blockView"
        anchors.top: vm.framed ? frameHeader.bottom : parent.top
        anchors.topMargin: vm.framed ? 4 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: vm.hasView ? null : standIn
        Component.onCompleted: {
            if (vm.hasView)
                setSource(vm.viewUrl, Object.assign({ context: host.context }, vm.viewProperties));
        }
        // A view that fails to load is stood in for too, so the student can go on.
        onStatusChanged: {
            if (status === Loader.Error)
                sourceComponent = standIn
        }
    }
    Connections {
        target: loader.item
        ignoreUnknownSignals: true
        function onDone() { host.done() }
        function onUnsentWorkChanged() { host.unsentWork = host.unsentIn(loader.item) }
    }
    // Qt 6.4 has no bound component behaviour for loaders: the stand-in
    // reaches the host by its id.
    // qmllint disable unqualified
    Component {
        id: standIn
        BlockStandIn {
            title: vm.typeLabel
            blurb: vm.headerBlurb
            framed: vm.framed
            onSkipRequested: host.skipRequested()
        }
    }
    // qmllint enable unqualified
}
