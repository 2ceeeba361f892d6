#pragma once
// Read-only access to the parts of a ZIP-based document (PPTX, DOCX, ODT)
// without unpacking it to disk. Limits on the number of entries and on the
// unpacked bytes keep a hostile archive from exhausting memory.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

struct zip;

class ZipArchive {
public:
    struct Limits {
        qint64 maxEntries = 20000;
        qint64 maxEntryBytes = 64LL * 1024 * 1024;
        qint64 maxTotalBytes = 256LL * 1024 * 1024;
    };

    // Opens the archive at path; null when the file is missing or not a ZIP archive.
    static std::unique_ptr<ZipArchive> open(const QString& path, Limits limits);
    static std::unique_ptr<ZipArchive> open(const QString& path) { return open(path, Limits{}); }
    ~ZipArchive();

    // Entry names in the order of the archive's central directory.
    const QStringList& names() const { return names_; }
    bool contains(const QString& name) const { return names_.contains(name); }

    // The unpacked bytes of one entry. Throws MaterialError when the entry
    // cannot be read or the limits are passed.
    QByteArray read(const QString& name);

private:
    ZipArchive(zip* archive, Limits limits);

    zip* archive_;
    Limits limits_;
    QStringList names_;
    qint64 bytesRead_ = 0;
};
