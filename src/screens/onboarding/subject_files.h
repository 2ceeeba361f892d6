#pragma once
// The files of the first subject as the student hands them over: the
// accepted items (files and folders, each once) and what they hold, grouped
// by the kind guessed from each file's name and folder.
#include "materials/material_folder.h"
#include "model/enums.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace SubjectFiles {

struct KindGroup {
    MaterialKind kind = MaterialKind::other;
    QList<FileEntry> items;
};

// `current` with the new URLs added in order, each only when an equal one is
// not there yet (also among those added in the same call).
QList<QUrl> addUnique(QList<QUrl> current, const QList<QUrl>& added);

// The files grouped by kind, each group in the order of `files`; the groups
// with more files first, equal counts by the kind's raw value.
QList<KindGroup> groupByKind(const QList<FileEntry>& files);

// The tags of the groups: "<kind label> · <count>", localized.
QStringList kindTags(const QList<KindGroup>& groups);

} // namespace SubjectFiles
