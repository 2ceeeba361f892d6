import QtQuick
import QtTest
import Tolvi.Design
import "Colors.js" as Colors

// Badges, meters, rows, segments, tiles, squares, icons and the lockup.
TestCase {
    id: testCase
    name: "Labels"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    Component {
        id: badgeHost
        Item {
            property alias badge: badge
            width: 40
            height: 40
            TLBadge { id: badge; text: "A badge text that is far longer than its parent"; icon: "alert" }
        }
    }
    Component {
        id: meterComponent
        TLMeter { x: 20; y: 20; width: 200; barHeight: 6; tint: Theme.danger }
    }
    Component {
        id: rowComponent
        TLRow { width: 300; TLText { text: "Lecture 3" } }
    }
    Component {
        id: segmentedComponent
        TLSegmented {
            options: [{ value: "weekly", label: "Weekly" }, { value: "cram", label: "Cram" }]
        }
    }
    Component {
        id: segmentsComponent
        TLSegments { x: 20; y: 20; width: 100; barHeight: 6 }
    }
    Component {
        id: tileComponent
        TLTile { glyph: "quiz" }
    }
    Component {
        id: squareComponent
        SubjectSquare {}
    }
    Component {
        id: iconComponent
        TLIcon { x: 20; y: 20; size: 20; weight: 2; color: "#ff0000" }
    }
    Component {
        id: lockupComponent
        TolviLockup {}
    }

    function cleanup() {
        Theme.appearance = "system"
        Theme.uiScale = 1.15
    }

    function test_badgeNeverTruncates() {
        const host = createTemporaryObject(badgeHost, testCase)
        const badge = host.badge
        const text = findChild(badge, "badgeText")
        verify(badge.width > 200)
        compare(badge.width, badge.implicitWidth)
        compare(text.width, text.implicitWidth)
        verify(!text.truncated)
        compare(text.lineCount, 1)
        // Plain tone: no fill, the text touching the frame; without an icon the text comes first.
        badge.tone = TLBadge.Plain
        badge.icon = ""
        compare(text.x, 0)
        compare(badge.width, text.implicitWidth)
        compare(badge.color, Qt.color("transparent"))
    }

    function test_meter_data() {
        return [
            { tag: "full above 1, light", appearance: "light", value: 1.4, filledTo: 1 },
            { tag: "empty below 0, light", appearance: "light", value: -0.2, filledTo: 0 },
            { tag: "half, light", appearance: "light", value: 0.5, filledTo: 0.5 },
            { tag: "not a number is full, light", appearance: "light", value: NaN, filledTo: 1 },
            { tag: "full above 1, dark", appearance: "dark", value: 1.4, filledTo: 1 },
            { tag: "empty below 0, dark", appearance: "dark", value: -0.2, filledTo: 0 },
            { tag: "half, dark", appearance: "dark", value: 0.5, filledTo: 0.5 },
            { tag: "not a number is full, dark", appearance: "dark", value: NaN, filledTo: 1 }
        ]
    }

    function test_meter(data) {
        Theme.appearance = data.appearance
        const meter = createTemporaryObject(meterComponent, testCase, { value: data.value })
        compare(meter.height, 6)
        const image = grabImage(meter)
        for (const at of [0.1, 0.45, 0.55, 0.9]) {
            const wanted = at < data.filledTo ? Theme.danger : Theme.hover
            verify(Colors.near(image.pixel(200 * at, 3), wanted, 2), at + ": " + image.pixel(200 * at, 3))
        }
    }

    function test_rowFillsAndHeight_data() {
        return [
            { tag: "1.0", scale: 1.0, height: 40 },
            { tag: "1.15", scale: 1.15, height: 46 },
            { tag: "1.3", scale: 1.3, height: 52 }
        ]
    }

    function test_rowFillsAndHeight(data) {
        Theme.uiScale = data.scale
        const row = createTemporaryObject(rowComponent, testCase, { selected: true })
        compare(row.height, data.height)
        mouseMove(row, 150, row.height / 2)
        tryVerify(() => row.hovered)
        // A selected row under the pointer keeps the selected fill.
        verify(Colors.near(grabImage(row).pixel(4, row.height / 2), Theme.selected, 1))
        row.selected = false
        verify(Colors.near(grabImage(row).pixel(4, row.height / 2), Theme.hover, 1))
        compare(row.foreground, Theme.inkSecondary)
    }

    function test_segmented() {
        const control = createTemporaryObject(segmentedComponent, testCase, { selection: "weekly" })
        const weekly = findChild(control, "segment0")
        const cram = findChild(control, "segment1")
        verify(weekly.selected)
        verify(!cram.selected)
        let chosen = null
        control.activated.connect(value => chosen = value)
        mouseClick(cram)
        compare(chosen, "cram")
        compare(control.selection, "cram")
        verify(cram.selected)
        // A value that is not among the options selects no segment.
        control.selection = "custom"
        verify(!weekly.selected && !cram.selected)
        compare(cram.Accessible.name, "Cram")
    }

    function test_segments_data() {
        return [
            { tag: "no steps still draws one", count: 0, current: 0, colours: ["accent"] },
            { tag: "first is current", count: 3, current: 0, colours: ["accent", "hover", "hover"] },
            { tag: "middle", count: 3, current: 1, colours: ["ink", "accent", "hover"] },
            { tag: "past the end, all done", count: 3, current: 5, colours: ["ink", "ink", "ink"] }
        ]
    }

    function test_segments(data) {
        const segments = createTemporaryObject(segmentsComponent, testCase, { count: data.count, current: data.current })
        const image = grabImage(segments)
        const n = data.colours.length
        const step = (100 + 4) / n
        for (let i = 0; i < n; ++i) {
            const pixel = image.pixel(step * i + (step - 4) / 2, 3)
            verify(Colors.near(pixel, Theme[data.colours[i]], 2), i + ": " + pixel)
        }
    }

    function test_tileAndSquare_data() {
        return [
            { tag: "tile 34", size: 34, icon: 17, radius: 7 },
            { tag: "tile 36", size: 36, icon: 18, radius: 8 },
            { tag: "tile 31", size: 31, icon: 16, radius: 7 }
        ]
    }

    function test_tileAndSquare(data) {
        const tile = createTemporaryObject(tileComponent, testCase, { size: data.size })
        compare(tile.iconSize, data.icon)
        compare(tile.radius, data.radius)
        compare(tile.width, data.size)
    }

    function test_subjectSquare() {
        const square = createTemporaryObject(squareComponent, testCase, { size: 10 })
        compare(square.width, 10)
        fuzzyCompare(square.radius, 3, 1e-9)
        compare(square.color, Qt.color("#ffd23f")) // no colour: the default yellow
        Theme.uiScale = 1.3
        compare(square.width, 11)
        fuzzyCompare(square.radius, 3.3, 1e-9)
        square.hex = "#4CC9F0"
        compare(square.color, Qt.color("#4cc9f0"))
    }

    function test_icons() {
        const minus = createTemporaryObject(iconComponent, testCase, { glyph: "minus" })
        compare(minus.width, 20)
        let image = grabImage(minus)
        verify(Colors.near(image.pixel(10, 10), "#ff0000", 8), "stroke " + image.pixel(10, 10))
        verify(Colors.near(image.pixel(10, 3), Theme.page, 2), "nothing above the stroke")
        // The play triangle is filled, every other glyph only stroked.
        const play = createTemporaryObject(iconComponent, testCase, { glyph: "play", x: 60 })
        const concept = createTemporaryObject(iconComponent, testCase, { glyph: "concept", x: 100 })
        verify(Colors.near(grabImage(play).pixel(9, 10), "#ff0000", 8), "filled play")
        verify(Colors.near(grabImage(concept).pixel(10, 10), Theme.page, 2), "hollow circle")
        Theme.uiScale = 1.3
        compare(minus.width, 23)
        // Block types by their raw values.
        compare(Theme.blockGlyph("flashcards"), "cards")
        compare(Theme.blockGlyph("pause"), "coffee")
        compare(Theme.blockGlyph("unknown"), "learn")
    }

    function test_lockup() {
        const plain = createTemporaryObject(lockupComponent, testCase)
        compare(plain.Accessible.name, "Tolvi")
        const study = createTemporaryObject(lockupComponent, testCase, { product: "study" })
        compare(study.Accessible.name, "Tolvi study")
        verify(study.width > plain.width)
    }
}
