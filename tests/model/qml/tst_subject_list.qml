import QtQuick
import QtTest
import Tolvi.Test.Model

TestCase {
    name: "SubjectList"
    when: windowShown
    width: 300
    height: 400

    SubjectListFixture {
        id: fixture
    }

    ListView {
        id: list
        anchors.fill: parent
        model: fixture.subjects
        delegate: Text {
            required property string name
            text: name
        }
    }

    function test_insertedSubjectArrivesWithoutReset() {
        compare(list.count, 1)
        const first = list.itemAtIndex(0) as Text
        compare(first.text, "Biology")
        fixture.addSubject("Physics")
        tryCompare(list, "count", 2)
        tryVerify(() => list.itemAtIndex(1) !== null)
        compare((list.itemAtIndex(1) as Text).text, "Physics")
        // The first row's delegate is the same object: the view was not rebuilt.
        verify(list.itemAtIndex(0) === first)
        compare(fixture.resets, 0)
    }
}
