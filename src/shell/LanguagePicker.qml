import QtQuick
import Tolvi.Design
import Tolvi.Shell

// A study-language picker: the study languages by name, with "App default"
// (the empty code) first when `allowDefault`. Choosing emits chosen(code).
TLPicker {
    id: picker

    property string code: ""
    property bool allowDefault: false

    signal chosen(string code)

    width: 220
    options: Languages.studyOptions(allowDefault)
    selection: code
    onActivated: value => picker.chosen(value)
}
