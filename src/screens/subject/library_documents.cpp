/*
 * Lists generated documents by descending creation time through a query without a filter, and adds
 * two display texts to each row.
 */
#include "library_documents.h"

#include "model/generated.h"
#include "model/subject.h"
#include "model/user_text.h"

namespace {
RecordListModel::Query newestFirst() {
    FetchDescriptor<GeneratedDoc> d;
    d.sortBy = [](const GeneratedDoc& a, const GeneratedDoc& b) { return a.createdAt() > b.createdAt(); };
    return RecordListModel::query(d);
}
} // namespace

LibraryDocuments::LibraryDocuments(ModelContext* store, QObject* parent)
    : RecordListModel(store, newestFirst(), parent) {}

QHash<int, QByteArray> LibraryDocuments::extraRoleNames() const {
    return {{KindLabelRole, "kindLabel"}, {SubjectNameRole, "subjectName"}};
}

// The cast holds because the query fetches GeneratedDoc records alone. A document without a
// subject gets an empty subject name.
QVariant LibraryDocuments::extraData(const Record& record, int role) const {
    const auto& doc = static_cast<const GeneratedDoc&>(record);
    switch (role) {
    case KindLabelRole: return Enums::label(doc.kind());
    case SubjectNameRole: return doc.subject() ? shownName(doc.subject()->name()) : QString();
    default: return {};
    }
}

// Subject is named because subjectName is read from that record, not from the document.
QStringList LibraryDocuments::dependencies() const { return {Subject::entityType().name}; }
