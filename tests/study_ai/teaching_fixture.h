#pragma once
// A small Dutch biology course whose concepts have fixed ids, so that tests
// can spell out the note lines the prompts carry. Shared by the tests of the
// teaching tasks (explain, recall, tutor, documents).
#include "study_fixture.h"

#include "../ai/await_task.h"

#include "model/app_settings.h"
#include "model/study_profile.h"

struct TeachingFixture : StudyFixture {
    Subject* biology = subject(QStringLiteral("Biology"));
    Topic* cells = topic(biology, QStringLiteral("Cells"), 0);
    Concept* mitosis = fixedConcept(cells, QStringLiteral("11111111-0000-4000-8000-000000000001"),
                                    QStringLiteral("Mitosis"), {QStringLiteral("one division"), QStringLiteral("two equal cells")});
    Concept* meiosis = fixedConcept(cells, QStringLiteral("22222222-0000-4000-8000-000000000002"),
                                    QStringLiteral("Meiosis"), {QStringLiteral("two divisions")}, 1);
    AppSettings* settings = context->currentSettings();

    // Their note lines, as the course notes spell them.
    const QString mitosisLine = QStringLiteral("- (Cells) [11111111] Mitosis: one division; two equal cells");
    const QString meiosisLine = QStringLiteral("- (Cells) [22222222] Meiosis: two divisions");

    TeachingFixture()
    {
        biology->setLanguage(QStringLiteral("nl"));
        settings->setStudyLanguage(QStringLiteral("de"));
    }

    Concept* fixedConcept(Topic* t, const QString& id, const QString& name, const QStringList& points,
                          qint64 order = 0)
    {
        Concept* c = concept_(t, name, points, order);
        c->setId(QUuid::fromString(id));
        return c;
    }
    StudyProfile* profile(const QString& name = QStringLiteral("Weekly"))
    {
        return context->insert(new StudyProfile(name));
    }
};
