#pragma once
// Every generated study document of every subject, archived ones included,
// newest first, with its kind's label and its subject's name.
#include "model/record_list_model.h"

#include <QtQml/qqmlregistration.h>

class LibraryDocuments : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the Library page's model")
public:
    // Beside the document's own fields (persistentID, title, ...).
    enum Role { KindLabelRole = kFirstExtraRole, SubjectNameRole };

    explicit LibraryDocuments(ModelContext* store, QObject* parent = nullptr);

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;
    QStringList dependencies() const override;
};
