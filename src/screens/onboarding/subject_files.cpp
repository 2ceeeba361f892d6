/*
 * Merges newly added URLs into a list without repeats, and groups files by a kind guessed from
 * name and folder. The functions keep no state. kindTags follows the order of the groups it is
 * given, so the tags come out largest group first when they are made from the result of
 * groupByKind.
 */
#include "screens/onboarding/subject_files.h"

#include "materials/kind_guessing.h"
#include "model/localization.h"

#include <QFileInfo>

#include <algorithm>

namespace SubjectFiles {

QList<QUrl> addUnique(QList<QUrl> current, const QList<QUrl>& added) {
    for (const QUrl& url : added)
        if (!url.isEmpty() && !current.contains(url)) current.append(url);
    return current;
}

QList<KindGroup> groupByKind(const QList<FileEntry>& files) {
    QList<KindGroup> groups;
    for (const FileEntry& file : files) {
        const MaterialKind kind = guessMaterialKind(QFileInfo(file.url.toLocalFile()).fileName(), QString(), file.folder);
        auto it = std::find_if(groups.begin(), groups.end(), [&](const KindGroup& g) { return g.kind == kind; });
        if (it == groups.end()) groups.append({kind, {file}});
        else it->items.append(file);
    }
    // Each kind has one group, so comparing raw values settles equal counts, and the order does
    // not depend on which file came first.
    std::sort(groups.begin(), groups.end(), [](const KindGroup& a, const KindGroup& b) {
        if (a.items.size() != b.items.size()) return a.items.size() > b.items.size();
        return Enums::rawValue(a.kind) < Enums::rawValue(b.kind);
    });
    return groups;
}

QStringList kindTags(const QList<KindGroup>& groups) {
    QStringList out;
    for (const KindGroup& g : groups)
        out.append(localizedText(Enums::label(g.kind)) + QStringLiteral(" · ") + QString::number(g.items.size()));
    return out;
}

} // namespace SubjectFiles
