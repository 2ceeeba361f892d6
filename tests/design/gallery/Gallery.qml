import QtQuick
import Tolvi.Design

// Every component of the design system on one page, for pictures in both
// appearances and at the three interface scales (see test_gallery.cpp).
Rectangle {
    id: gallery

    readonly property real gutter: 28

    width: 1180
    height: page.height + 2 * gutter
    color: Theme.page

    Column {
        id: page
        x: gallery.gutter
        y: gallery.gutter
        width: gallery.width - 2 * gallery.gutter
        spacing: 20

        Item {
            width: page.width
            height: title.height

            PageTitle {
                id: title
                width: page.width - lockup.width - 24
                title: "Design system"
                subtitle: (Theme.dark ? "Dark" : "Light") + " appearance, interface scale " + Theme.uiScale.toFixed(2)
                    + ". Every component the screens share."
                TLTile { glyph: "bolt"; size: 40 }
            }
            TolviLockup {
                id: lockup
                anchors.right: parent.right
                product: "study"
                size: 17
            }
        }

        Row {
            width: page.width
            spacing: 20

            GalleryButtons { width: (page.width - 20) / 2 }
            GalleryInputs { width: (page.width - 20) / 2 }
        }

        Row {
            width: page.width
            spacing: 20

            GalleryLabels { width: (page.width - 20) / 2 }
            GalleryLists { width: (page.width - 20) / 2 }
        }

        GalleryIcons { objectName: "icons"; width: page.width }
    }
}
