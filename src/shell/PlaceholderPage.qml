import QtQuick

// A page whose screen comes later: the page frame with its title alone.
TLPage {
    objectName: "placeholderPage"
}
