import QtQuick
import QtTest
import Tolvi.Design
import "Colors.js" as Colors

// Buttons, icon buttons and action menus, by pixel where the look matters.
TestCase {
    id: testCase
    name: "Buttons"
    when: windowShown
    visible: true
    width: 500
    height: 400

    Rectangle {
        id: backdrop
        anchors.fill: parent
        color: Theme.page
    }

    Component {
        id: buttonComponent
        TLButton { x: 20; y: 20; text: "Start session" }
    }
    Component {
        id: iconButtonComponent
        TLIconButton { x: 20; y: 20; glyph: "sidebar"; label: "Hide sidebar" }
    }
    Component {
        id: menuComponent
        ActionMenu {}
    }
    Component {
        id: popupComponent
        TLMenuPopup {
            id: popup
            property alias menu: menu
            ActionMenu {
                id: menu
                onClose: popup.close()
            }
        }
    }

    function cleanup() {
        Theme.appearance = "system"
        Theme.uiScale = 1.15
        mouseMove(backdrop, 490, 390)
    }

    // A button's fill, away from its label.
    function fillOf(button) {
        return grabImage(button).pixel(3, button.height / 2)
    }

    function test_primaryFillAndStates_data() {
        return [{ tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" }]
    }

    function test_primaryFillAndStates(data) {
        Theme.appearance = data.appearance
        const button = createTemporaryObject(buttonComponent, testCase, { kind: TLButton.Primary })
        verify(Colors.near(fillOf(button), "#ffd23f"), "rest " + fillOf(button))
        compare(button.foreground, Theme.onAccent)

        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => button.hovered)
        const hovered = Colors.over("#ffd23f", 0.9, Theme.page)
        verify(Colors.near(fillOf(button), hovered), "hover " + fillOf(button) + " wanted " + hovered)

        // Pressing lays 12 % black over the fill and the label.
        mousePress(button, button.width / 2, button.height / 2)
        verify(button.pressed)
        const pressed = Colors.over("#000000", 0.12, hovered)
        verify(Colors.near(fillOf(button), pressed), "pressed " + fillOf(button) + " wanted " + pressed)
        mouseRelease(button, button.width / 2, button.height / 2)

        // Disabled under the pointer: the rest look at 0.45.
        button.enabled = false
        compare(button.opacity, 0.45)
        verify(!button.hovering)
        const disabled = Colors.over("#ffd23f", 0.45, Theme.page)
        verify(Colors.near(fillOf(button), disabled), "disabled " + fillOf(button) + " wanted " + disabled)
    }

    function test_secondaryHoverAndDisabled_data() {
        return [{ tag: "light", appearance: "light" }, { tag: "dark", appearance: "dark" }]
    }

    function test_secondaryHoverAndDisabled(data) {
        Theme.appearance = data.appearance
        const button = createTemporaryObject(buttonComponent, testCase, { kind: TLButton.Secondary })
        verify(Colors.near(fillOf(button), Theme.raised), "rest")
        verify(Colors.near(grabImage(button).pixel(button.width / 2, 0), Theme.lineStrong), "border")
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => button.hovered)
        verify(Colors.near(fillOf(button), Theme.hover), "hover " + fillOf(button))
        // A secondary button that becomes disabled under the pointer shows its rest fill.
        button.enabled = false
        compare(button.fill, Theme.raised)
        verify(Colors.near(fillOf(button), Colors.over(Theme.raised, 0.45, Theme.page)), "disabled")
    }

    function test_ghostHasNoChrome() {
        Theme.appearance = "light"
        const button = createTemporaryObject(buttonComponent, testCase, { kind: TLButton.Ghost })
        verify(Colors.near(fillOf(button), Theme.page), "no fill")
        verify(Colors.near(grabImage(button).pixel(button.width / 2, 0), Theme.page), "no border")
        compare(button.foreground, Theme.inkSecondary)
        mouseMove(button, button.width / 2, button.height / 2)
        tryCompare(button, "foreground", Theme.ink)
    }

    function test_metricsFollowTheScale_data() {
        return [
            { tag: "1.0", scale: 1.0, height: 30, padding: 12, compactHeight: 26 },
            { tag: "1.15", scale: 1.15, height: 34, padding: 14, compactHeight: 30 },
            { tag: "1.3", scale: 1.3, height: 38, padding: 16, compactHeight: 34 }
        ]
    }

    function test_metricsFollowTheScale(data) {
        const button = createTemporaryObject(buttonComponent, testCase)
        const compact = createTemporaryObject(buttonComponent, testCase, { compact: true, y: 80 })
        Theme.uiScale = data.scale
        compare(button.height, data.height)
        compare(button.leftPadding, data.padding)
        compare(button.rightPadding, data.padding)
        compare(compact.height, data.compactHeight)
    }

    function test_longTitleStaysOnOneLine() {
        const button = createTemporaryObject(buttonComponent, testCase,
                                             { text: "A very long button title that does not fit", width: 120 })
        compare(button.width, 120)
        compare(button.height, 34)
    }

    function test_keyboard() {
        const first = createTemporaryObject(buttonComponent, testCase, { text: "First" })
        const second = createTemporaryObject(buttonComponent, testCase, { text: "Second", y: 80 })
        let clicks = 0
        second.clicked.connect(() => clicks++)
        first.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        verify(second.activeFocus)
        verify(second.visualFocus)
        verify(Colors.near(grabImage(second).pixel(second.width / 2, 0), Theme.focus), "focus border")
        keyClick(Qt.Key_Space)
        compare(clicks, 1)
        compare(second.Accessible.name, "Second")
    }

    function test_iconButton() {
        // A label without a translation shows its key.
        const button = createTemporaryObject(iconButtonComponent, testCase)
        compare(button.width, 30)
        compare(button.Accessible.name, "Hide sidebar")
        mouseMove(button, 15, 15)
        tryVerify(() => button.hovered)
        verify(Colors.near(grabImage(button).pixel(2, 15), Theme.hover), "hover fill")
    }

    function test_menuRowsAndWidth_data() {
        return [
            { tag: "1.0", scale: 1.0, rowHeight: 28, minWidth: 191 },
            { tag: "1.15", scale: 1.15, rowHeight: 32, minWidth: 220 },
            { tag: "1.3", scale: 1.3, rowHeight: 36, minWidth: 249 }
        ]
    }

    function test_menuRowsAndWidth(data) {
        Theme.uiScale = data.scale
        const menu = createTemporaryObject(menuComponent, testCase, {
            items: [{ title: "Archive", glyph: "folder", divider: true },
                    { title: "Delete subject…", glyph: "xmark", destructive: true }]
        })
        const first = findChild(menu, "actionRow0")
        const second = findChild(menu, "actionRow1")
        compare(first.height, data.rowHeight)
        compare(second.height, data.rowHeight)
        compare(menu.width, data.minWidth)
        // The divider stands above the first row: 4 points, the line, 4 points.
        compare(first.mapToItem(menu, 0, 0).y, 6 + 9)
        compare(second.mapToItem(menu, 0, 0).y, 6 + 9 + data.rowHeight + 2)
        compare(menu.height, 6 + 9 + 2 * data.rowHeight + 2 + 6)
        verify(second.destructive)
    }

    function test_menuActionRunsAfterClose() {
        const popup = createTemporaryObject(popupComponent, testCase, { x: 20, y: 20 })
        const log = []
        popup.menu.items = [{
            title: "Delete subject…", glyph: "xmark", destructive: true,
            action: () => log.push(popup.visible ? "action while open" : "action after close")
        }]
        popup.menu.close.connect(() => log.push("close"))
        popup.open()
        tryVerify(() => popup.opened)
        const row = findChild(popup.menu, "actionRow0")
        mouseClick(row)
        compare(log, ["close"])
        tryVerify(() => log.length === 2)
        compare(log, ["close", "action after close"])
    }
}
