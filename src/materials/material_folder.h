#pragma once
// The program's own folder of course-file copies, the file types the pickers
// offer, and the listing of dropped files and folders in the order of the
// file manager.

#include <QCollator>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

// "Material" in the data folder ($XDG_DATA_HOME/Tolvi Study), or in a private
// per-user temporary folder when a launch argument is "--demo" or begins with
// "--selftest". Created, with its parents, each time it is asked for; a
// failure to create it is left to the copies that follow.
QString materialFolder();
QString materialFolder(const QStringList& launchArguments);

// The name of a material's copy: its id in upper-case text, "-", the file
// name; a name too long to fit behind the id is shortened, keeping its
// extension.
QString storedFileName(const QUuid& materialID, const QString& fileName);

// MIME type names the file pickers offer, in order (folders, PDF, text, rich
// text, HTML, images, audio, video, any data, Markdown, Word, PowerPoint,
// Keynote); types this system does not know are left out.
const QStringList& importableTypes();
// The file-name patterns of those types ("*.pdf" …), for a picker's name filter.
const QStringList& importablePatterns();
// A file chooser's name filters: "Course files" of those patterns, then "All files".
QStringList importableNameFilters();

// Lower-case extensions never imported from inside a dropped folder.
const QSet<QString>& skippedExtensions();

struct FileEntry {
    QUrl url;
    // The file's folder relative to the folder holding the dropped folder
    // ("Course/Week 1"); empty for a file dropped by itself.
    QString folder;
};

// The files to import from dropped or picked files and folders, in natural
// order of folder + "/" + file name (case-insensitive, numbers by value).
// Hidden files, office lock files, skipped extensions and links (to files or
// folders) inside folders are passed over; a document package (such as an
// RTFD folder) is one file. A link given directly is one entry, which the
// import refuses (linkRefusal).
// Paths that do not exist contribute nothing.
QList<FileEntry> expandFolders(const QList<QUrl>& urls);

// Why a link is not imported.
QString linkRefusal();

// Natural order of two texts as the file manager shows names.
bool naturalLess(const QString& a, const QString& b);
// The key that puts a text in that order: comparing two keys is comparing the texts.
QCollatorSortKey naturalSortKey(const QString& text);
