#pragma once
// A study document an AI wrote for a subject, and a quick note (capture) the
// student jotted down, optionally about a subject.
#include "clock.h"
#include "enums.h"
#include "record.h"
#include "subject.h"

class GeneratedDoc : public Record {
    TL_FIELD(QString, kindRaw, setKindRaw)
    TL_FIELD(QString, title, setTitle)
    TL_LAZY_FIELD(QString, markdown, setMarkdown)
    TL_FIELD(QDateTime, createdAt, setCreatedAt, Clock::now())
    TL_FIELD(QStringList, topicIDs, setTopicIDs)
    TL_FIELD(bool, pinned, setPinned, false)
    TL_TO_ONE(Subject, subject, setSubject, generated)
public:
    GeneratedDoc() = default;
    GeneratedDoc(GeneratedKind kind, const QString& title, const QString& markdown) {
        m_kindRaw = Enums::rawValue(kind);
        m_title = title;
        m_markdown = markdown;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    GeneratedKind kind() const { return readGeneratedKind(m_kindRaw); }
    void setKind(GeneratedKind k) { setKindRaw(Enums::rawValue(k)); }
};

class Capture : public Record {
    TL_FIELD(QString, text, setText)
    TL_FIELD(QDateTime, createdAt, setCreatedAt, Clock::now())
    TL_FIELD(bool, processed, setProcessed, false)
public:
    Capture() = default;
    explicit Capture(const QString& text, Subject* subject = nullptr) {
        m_text = text;
        m_subject = subject;
    }
    static const EntityType& entityType();
    const EntityType& entity() const override { return entityType(); }

    // The subject the note is about. A one-way reference: the subject keeps no
    // list of its captures, and when it is deleted the capture stays with no subject.
    Subject* subject() const { return m_subject; }
    void setSubject(Subject* subject) {
        if (m_subject == subject) return;
        aboutToChange();
        m_subject = subject;
        adopt(subject);
        markChanged();
    }

private:
    Subject* m_subject = nullptr;
};
