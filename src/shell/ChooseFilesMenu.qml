import QtQuick
import Tolvi.Design
import Tolvi.Shell

// What a drop zone's click opens: the file chooser for files and folders
// together where the chooser takes both in one trip; else, under its parent,
// a menu of "Choose files…" and "Choose a folder…" (the desktop's chooser
// takes one or the other). `chosen` names the FileChooser kind to open.
TLMenuPopup {
    id: popup

    signal chosen(int kind)

    function ask() {
        if (FileChooser.mixesFilesAndFolders) popup.chosen(FileChooser.FilesAndFolders);
        else popup.open();
    }

    y: parent ? parent.height + 4 : 0
    x: parent ? (parent.width - width) / 2 : 0

    ActionMenu {
        items: [
            { title: qsTrId("Choose files…"), glyph: "file", action: () => popup.chosen(FileChooser.Files) },
            { title: qsTrId("Choose a folder…"), glyph: "folder", action: () => popup.chosen(FileChooser.Folder) }
        ]
        onClose: popup.close()
    }
}
