/*
 * Decides where course-file copies live and turns dropped URLs into an ordered list of files.
 * expandFolders makes one entry of a file, package or link given directly, walks a real folder
 * with collectFiles, and sorts everything with the collator that naturalLess and naturalSortKey
 * also use. The type lists for file pickers build on one another, from MIME types to patterns to
 * name filters, and are worked out once per run. The material folder depends on the launch
 * arguments, so demo and self-test runs keep their copies apart from the student's own.
 */
#include "materials/material_folder.h"

#include "model/localization.h"
#include "model/private_files.h"
#include "model/record.h"
#include "model/text_length.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>

namespace {

// "--demo" must match exactly, while "--selftest" is a prefix, so "--selftest-import" counts too.
bool isTestMode(const QStringList& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const QString& argument) {
        return argument == QLatin1String("--demo") || argument.startsWith(QLatin1String("--selftest"));
    });
}

// The private per-user folder of demo and self-test runs; made again when
// something removed it while the program ran.
QString testFolder()
{
    // Remembered between calls, so that one run keeps using the same folder as long as it exists.
    static QString folder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = privateTempFolder(QStringLiteral("tolvi-study-test"));
    return folder;
}

// Folders with these extensions are single documents, as the file manager
// shows them, and are never looked into.
bool isPackage(const QFileInfo& info)
{
    // An "app" folder is listed here and in skippedExtensions: the walk neither enters it nor adds
    // it, while a "key" folder is added as one file.
    static const QSet<QString> extensions{QStringLiteral("rtfd"), QStringLiteral("key"), QStringLiteral("app")};
    return info.isDir() && extensions.contains(info.suffix().toLower());
}

// Applies only to what a folder walk finds; a ZIP file dropped by itself still becomes an entry.
bool passedOverInFolder(const QString& name)
{
    return name.startsWith(QLatin1String("~$")) || name.startsWith(QLatin1Char('.'))
        || skippedExtensions().contains(QFileInfo(name).suffix().toLower());
}

// Regular files and packages of `folder` and below, depth first, hidden ones
// (left out by the listing) and the insides of packages left out. Links to
// files and to folders are passed over: a link can point anywhere on the
// computer (a password file would become "lecture notes" that go to an AI),
// and a link loop would make the walk endless.
void collectFiles(const QString& folder, QStringList& files)
{
    const QFileInfoList items =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& item : items) {
        // Tested before isDir, which follows links and would report a link to a folder as a
        // folder.
        if (item.isSymLink())
            continue;
        if (item.isDir() && !isPackage(item)) {
            collectFiles(item.filePath(), files);
            continue;
        }
        if (!passedOverInFolder(item.fileName()))
            files.append(item.filePath());
    }
}

const QCollator& fileManagerCollator()
{
    static const QCollator collator = [] {
        // The C locale compares code points and ignores numeric mode.
        QLocale locale;
        // Numeric mode is what puts "Week 2" before "Week 10", so a locale that ignores it is
        // replaced.
        if (locale.language() == QLocale::C)
            locale = QLocale(QLocale::English, QLocale::UnitedStates);
        QCollator c(locale);
        c.setNumericMode(true);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

}  // namespace

QString materialFolder()
{
    // Needs the application object to exist, as the launch arguments come from it.
    return materialFolder(QCoreApplication::arguments());
}

QString materialFolder(const QStringList& launchArguments)
{
    const QString base = isTestMode(launchArguments)
        ? testFolder()
        : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tolvi Study");
    const QString folder = base + QStringLiteral("/Material");
    QDir().mkpath(folder);
    return folder;
}

QString storedFileName(const QUuid& materialID, const QString& fileName)
{
    const QString prefix = uuidText(materialID) + QLatin1Char('-');
    // The id and "-" are plain ASCII, so the prefix's length in characters is also its length in
    // bytes and can be taken off the byte limit.
    return prefix + fileNameWithin(fileName, kMaxFileNameBytes - prefix.size());
}

const QStringList& importableTypes()
{
    static const QStringList types = [] {
        const QMimeDatabase database;
        QStringList names;
        const auto add = [&](const QMimeType& type) {
            // A type found twice keeps its first place. The name stored is the type's own, which
            // can differ from the alias that was asked for.
            if (type.isValid() && !names.contains(type.name()))
                names.append(type.name());
        };
        const auto addFamily = [&](QStringView family) {
            QList<QMimeType> members = database.allMimeTypes();
            // The database promises no order, so each family is sorted by name to give the same
            // list every time.
            std::sort(members.begin(), members.end(),
                      [](const QMimeType& a, const QMimeType& b) { return a.name() < b.name(); });
            for (const QMimeType& type : members)
                if (type.name().startsWith(family))
                    add(type);
        };
        for (const char* name : {"inode/directory", "application/pdf", "text/plain", "text/rtf", "text/html"})
            add(database.mimeTypeForName(QLatin1String(name)));
        addFamily(u"image/");
        addFamily(u"audio/");
        addFamily(u"video/");
        add(database.mimeTypeForName(QStringLiteral("application/octet-stream")));
        for (const char* extension : {"md", "docx", "pptx", "key"}) {
            const QList<QMimeType> found = database.mimeTypesForFileName(QStringLiteral("file.") + QLatin1String(extension));
            if (!found.isEmpty())
                add(found.first());
        }
        return names;
    }();
    return types;
}

const QStringList& importablePatterns()
{
    static const QStringList patterns = [] {
        const QMimeDatabase database;
        QStringList out;
        for (const QString& name : importableTypes())
            for (const QString& pattern : database.mimeTypeForName(name).globPatterns())
                if (!out.contains(pattern))
                    out.append(pattern);
        return out;
    }();
    return patterns;
}

QStringList importableNameFilters()
{
    // Qt reads the patterns from the parentheses, separated by spaces, as in "Course files (*.pdf
    // *.txt)".
    return {localizedText("Course files") + QStringLiteral(" (") + importablePatterns().join(QLatin1Char(' ')) + QLatin1Char(')'),
            localizedText("All files") + QStringLiteral(" (*)")};
}

const QSet<QString>& skippedExtensions()
{
    // Entries must be lower case, because passedOverInFolder lowers a suffix before looking it up.
    static const QSet<QString> extensions{
        QStringLiteral("ds_store"), QStringLiteral("zip"),  QStringLiteral("rar"),    QStringLiteral("7z"),
        QStringLiteral("dmg"),      QStringLiteral("app"),  QStringLiteral("exe"),    QStringLiteral("ini"),
        QStringLiteral("lnk"),      QStringLiteral("tmp"),  QStringLiteral("icloud"), QStringLiteral("localized")};
    return extensions;
}

QString linkRefusal()
{
    return QStringLiteral("This is a link to a file elsewhere on this computer. Links aren't imported, so that "
                          "nothing but your course files is read; add the file itself.");
}

bool naturalLess(const QString& a, const QString& b)
{
    // False for equal names, as the sort in expandFolders requires of its comparison.
    return fileManagerCollator().compare(a, b) < 0;
}

QCollatorSortKey naturalSortKey(const QString& text)
{
    // Made by the same collator as naturalLess, so both give one order; keys pay off when a text
    // is compared many times.
    return fileManagerCollator().sortKey(text);
}

QList<FileEntry> expandFolders(const QList<QUrl>& urls)
{
    QList<FileEntry> entries;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        // Cleaning drops a trailing slash. For "/home/a/Course/" the path below would otherwise be
        // the folder itself, and "Course" would be missing from the entries' folders.
        const QFileInfo info(QDir::cleanPath(QFileInfo(url.toLocalFile()).absoluteFilePath()));
        // Both tests follow links, so a link whose target is gone contributes nothing.
        if (!info.isFile() && !info.isDir())
            continue;
        // A link given directly is one entry, which the import refuses.
        if (!info.isDir() || isPackage(info) || info.isSymLink()) {
            entries.append({QUrl::fromLocalFile(info.filePath()), QString()});
            continue;
        }
        QString base = info.path();
        // The parent can be "/" already; a second slash would keep the prefix test below from
        // matching.
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        QStringList files;
        collectFiles(info.filePath(), files);
        for (const QString& file : files) {
            const QString parent = QFileInfo(file).path();
            // With base "/home/a/", a file in "/home/a/Course/Week 1" gets the folder "Course/Week
            // 1".
            const QString folder = parent.startsWith(base) ? parent.mid(base.size()) : QString();
            entries.append({QUrl::fromLocalFile(file), folder});
        }
    }
    // Names that compare equal keep the order in which they were given. A file reached both
    // directly and through its folder stays in the list twice.
    std::stable_sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) {
        return naturalLess(a.folder + QLatin1Char('/') + a.url.fileName(), b.folder + QLatin1Char('/') + b.url.fileName());
    });
    return entries;
}
