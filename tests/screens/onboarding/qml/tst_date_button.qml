import QtQuick
import QtTest
import Tolvi.Screens.Onboarding

// The exam date button makes its month only when first opened; a picked day
// keeps the time of day, and Page Down turns the month.
TestCase {
    id: testCase
    name: "DateButton"
    when: windowShown
    width: 400
    height: 420
    visible: true

    Component {
        id: buttonComponent
        DateButton {
            x: 20
            y: 20
            width: 200
            label: "14 June 2026"
            date: new Date(2026, 5, 14, 9, 30)
        }
    }

    function test_monthMadeOnFirstOpen() {
        const button = createTemporaryObject(buttonComponent, testCase);
        const loader = findChild(button, "datePickerLoader");
        compare(loader.item, null, "no month before the popover opens");
        const picks = [];
        button.picked.connect(value => picks.push(value));

        button.clicked();
        tryVerify(() => loader.item !== null);
        const picker = loader.item;
        // 14 June 2026 is a Sunday; the grid starts on the week of the 1st.
        const first = findChild(picker, "day0");
        verify(first.modelData <= new Date(2026, 5, 1), first.modelData);
        let june20 = null;
        for (let i = 0; i < 42; ++i) {
            const cell = findChild(picker, "day" + i);
            if (cell.modelData.getMonth() === 5 && cell.modelData.getDate() === 20) june20 = cell;
        }
        verify(june20);
        verify(findChild(picker, "day" + 41), "six weeks of days");

        june20.clicked();
        compare(picks.length, 1);
        compare(picks[0].getDate(), 20);
        compare(picks[0].getMonth(), 5);
        compare(picks[0].getHours(), 9);
        compare(picks[0].getMinutes(), 30);

        // Opened again: the same month object, keyboard ready for Page Down.
        button.clicked();
        tryVerify(() => loader.activeFocus, 5000, "the focus is in the month");
        compare(loader.item, picker);
        keyClick(Qt.Key_PageDown);
        compare(picker.month.getMonth(), 6);
    }
}
