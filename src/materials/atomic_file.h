#pragma once
// Files of the program's own that are replaced as a whole: the new content
// takes the old one's place in one step, or not at all.

#include <QByteArray>
#include <QString>

// Replaces the file at `path` by `bytes`, creating its folder. When anything
// fails the earlier file stays as it was and SystemError is thrown, its
// message `failure`, ": " and the system's reason.
void replaceFile(const QString& path, const QByteArray& bytes, const QString& failure);
