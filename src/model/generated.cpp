/*
 * Describes two record classes to the store, pairing field names with member pointers. Each
 * description is a function-local static, built on the first call and returned by reference
 * afterwards.
 */
#include "generated.h"

const EntityType& GeneratedDoc::entityType() {
    // Subject::m_generated is the other side of the link, and Cascade makes the documents go when
    // their subject is deleted.
    static const EntityType type =
        EntityBuilder<GeneratedDoc>(QStringLiteral("GeneratedDoc"))
            .field(QStringLiteral("kind"), &GeneratedDoc::m_kindRaw)
            .field(QStringLiteral("title"), &GeneratedDoc::m_title)
            .lazyField(QStringLiteral("markdown"), &GeneratedDoc::m_markdown)
            .field(QStringLiteral("createdAt"), &GeneratedDoc::m_createdAt)
            .field(QStringLiteral("topicIDs"), &GeneratedDoc::m_topicIDs)
            .field(QStringLiteral("pinned"), &GeneratedDoc::m_pinned)
            .toOne(QStringLiteral("subject"), &GeneratedDoc::m_subject, &Subject::m_generated, DeleteRule::Cascade)
            .build();
    return type;
}

// Schema order: text, createdAt, subject, processed.
const EntityType& Capture::entityType() {
    // No list in Subject mirrors this link, so a null cast to the list's member-pointer type takes
    // its place.
    static const EntityType type =
        EntityBuilder<Capture>(QStringLiteral("Capture"))
            .field(QStringLiteral("text"), &Capture::m_text)
            .field(QStringLiteral("createdAt"), &Capture::m_createdAt)
            .toOne(QStringLiteral("subject"), &Capture::m_subject, static_cast<QList<Capture*> Subject::*>(nullptr),
                   DeleteRule::Nullify)
            .field(QStringLiteral("processed"), &Capture::m_processed)
            .build();
    return type;
}
