pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Tolvi.App

// What a refused start-up shows: the heading and the reason in full, read by
// assistive technology as an alert, and closed from the keyboard (Return or
// Escape) or with its button.
TestCase {
    id: testCase
    name: "StartupRefusal"
    when: windowShown
    visible: true
    width: 460
    height: 300

    Component {
        id: refusal
        StartupRefusalPanel {
            width: testCase.width
            heading: "Tolvi Study couldn't start"
            reason: "Couldn't open the study database: Another copy of Tolvi Study is using the study database. Close it and try again."
        }
    }
    SignalSpy {
        id: closed
        signalName: "closeRequested"
    }

    function test_showsTheReasonAndCloses_data() {
        return [{ tag: "Return", key: Qt.Key_Return }, { tag: "Escape", key: Qt.Key_Escape },
                { tag: "the button", key: 0 }];
    }
    function test_showsTheReasonAndCloses(data) {
        const panel = createTemporaryObject(refusal, testCase);
        verify(panel);
        panel.forceActiveFocus();
        closed.clear();
        closed.target = panel;
        const reason = findChild(panel, "refusalReason");
        compare(reason.text, panel.reason);
        verify(!reason.truncated);
        verify(reason.lineCount > 1);
        compare(reason.Accessible.role, Accessible.AlertMessage);
        const close = findChild(panel, "refusalClose");
        tryVerify(() => close.activeFocus);
        verify(panel.implicitHeight > close.y + close.height);
        if (data.key) keyClick(data.key);
        else mouseClick(close);
        compare(closed.count, 1);
    }
}
