/*
 * Opens a ZIP file with libzip and unpacks single entries into memory within the caller's limits.
 * open() makes an object that owns the libzip handle and lists the entry names once; read() turns
 * a name back into an entry index through that list. The count of unpacked bytes lasts as long as
 * the object, so successive reads share one budget.
 */
#include "materials/zip_archive.h"

#include "materials/material_error.h"

#include <QFile>

#include <zip.h>

namespace {

MaterialError tooLarge()
{
    return MaterialError(localizedText("The file unpacks to more data than can be read safely."));
}

MaterialError damaged()
{
    return MaterialError(localizedText("The file is damaged and couldn't be read."));
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::open(const QString& path, Limits limits)
{
    int error = 0;
    zip* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return nullptr;
    // From here result owns the handle, so the early return and the throw below both close it.
    std::unique_ptr<ZipArchive> result(new ZipArchive(archive, limits));
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0)
        return nullptr;
    if (count > limits.maxEntries)
        throw MaterialError(localizedText("The file holds too many parts to be read safely."));
    result->names_.reserve(int(count));
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        // A nameless entry still gets an empty string, so list positions keep matching archive
        // indexes.
        result->names_.append(name ? QString::fromUtf8(name) : QString());
    }
    return result;
}

ZipArchive::ZipArchive(zip* archive, Limits limits) : archive_(archive), limits_(limits) {}

ZipArchive::~ZipArchive()
{
    zip_discard(archive_);
}

QByteArray ZipArchive::read(const QString& name)
{
    const qsizetype index = names_.indexOf(name);
    if (index < 0)
        throw damaged();
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(index), 0);
    if (!file)
        throw damaged();
    // The sizes in the archive's headers are not trusted: bytes are counted as they unpack.
    QByteArray data;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            zip_fclose(file);
            throw damaged();
        }
        if (n == 0)
            break;
        bytesRead_ += n;
        // Checked before appending, so data never outgrows maxEntryBytes; reading the same entry
        // twice counts twice towards the total.
        if (data.size() + n > limits_.maxEntryBytes || bytesRead_ > limits_.maxTotalBytes) {
            zip_fclose(file);
            throw tooLarge();
        }
        data.append(buffer, qsizetype(n));
    }
    zip_fclose(file);
    return data;
}
