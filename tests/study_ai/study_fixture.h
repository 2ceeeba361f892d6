#pragma once
// A study store in memory with a few helpers to lay out a course.
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_map.h"
#include "model/subject.h"

#include <memory>

struct StudyFixture {
    std::unique_ptr<ModelContext> context = ModelContext::openInMemory();

    Subject* subject(const QString& name = QStringLiteral("Biology"))
    {
        return context->insert(new Subject(name));
    }
    Topic* topic(Subject* s, const QString& name, qint64 order = 0)
    {
        auto* t = context->insert(new Topic(name, order));
        t->setSubject(s);
        return t;
    }
    Concept* concept_(Topic* t, const QString& name, const QStringList& points = {}, qint64 order = 0)
    {
        auto* c = context->insert(new Concept(name, order));
        c->setKeyPoints(points);
        if (t) c->setTopic(t);
        return c;
    }
    // A file imported into the material folder (pasted text has no stored path).
    Material* material(Subject* s, const QString& filename, MaterialKind kind, const QString& text,
                       const QString& folder = {})
    {
        auto* m = context->insert(new Material(filename));
        m->setKind(kind);
        m->setExtractedText(text);
        m->setFolderPath(folder);
        m->setStoredPath(QStringLiteral("/data/Material/") + filename);
        m->setStatus(QStringLiteral("extracted"));
        m->setSubject(s);
        return m;
    }
};
