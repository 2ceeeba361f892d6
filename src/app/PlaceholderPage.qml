// A page whose screen comes later: the page frame with its title alone.
TLPage {
    id: placeholder
    objectName: "placeholderPage"
}
