/*
 * Refetches the subjects at start and on store changes that touch them, signalling only a
 * different number.
 */
#include "sample_page_model.h"

#include "model/model_context.h"
#include "model/subject.h"

void SamplePageModel::start() {
    connect(store(), &ModelContext::changed, this, [this](const StoreChange& change) {
        if (change.touches(Subject::entityType().name)) count();
    });
    count();
}

void SamplePageModel::count() {
    const int n = int(store()->fetch<Subject>().size());
    // The field starts at -1, so even an empty store signals once.
    if (n == m_subjects) return;
    m_subjects = n;
    emit subjectsChanged();
}
