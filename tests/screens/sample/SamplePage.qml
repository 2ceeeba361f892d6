import QtQuick
import Tolvi.Screens.Sample
import Tolvi.Shell

// A page in the standard frame over its view model.
TLPage {
    id: page
    readonly property SamplePageModel model: vm

    objectName: "samplePage"
    title: qsTrId("Sample")
    subtitle: String(vm.subjects)

    SamplePageModel {
        id: vm
        context: page.context
    }
}
