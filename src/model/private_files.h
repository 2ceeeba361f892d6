#pragma once
// Files and folders of the program's own: files replaced as a whole (the new
// content takes the old one's place in one step, or not at all), private
// folders of this user, and the content hash of texts.
#include <QByteArray>
#include <QString>

enum class MissingFolder { create, fail };

// Replaces the file at `path` by `bytes` through a temporary file beside it,
// creating its folder when asked to. When anything fails (a full disk
// included) the earlier file stays as it was, no temporary file is left, and
// SystemError is thrown, its message `failure`, ": " and the system's reason.
void replaceFile(const QString& path, const QByteArray& bytes, const QString& failure,
                 MissingFolder missingFolder = MissingFolder::create);

// Creates the folder at `path` with mode 0700 when missing; true when it is a
// real folder (not a link) owned by this user, its mode then set to 0700.
bool makePrivateFolder(const QString& path);

// Makes the file at `path` readable and writable by this user only (0600),
// creating it empty when missing; false when it can't be made or is no
// regular file of this user's.
bool makePrivateFile(const QString& path);

// A folder `name` private to this user: under $XDG_RUNTIME_DIR, else under the
// temporary folder with the user id in its name; created with mode 0700 and
// checked to be a real folder owned by this user. When an existing folder of
// that name fails the check, a fresh private folder is made beside it instead.
QString privateTempFolder(const QString& name);

// Lower-case hexadecimal SHA-256 of the text's UTF-8 bytes.
QString sha256Hex(const QString& text);
