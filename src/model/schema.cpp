/*
 * Gathers the descriptors of the study record types into one list with a fixed order.
 */
#include "ai_records.h"
#include "app_settings.h"
#include "generated.h"
#include "material.h"
#include "model_context.h"
#include "question.h"
#include "study_map.h"
#include "study_profile.h"
#include "study_session.h"
#include "subject.h"

// The list holds addresses, not copies, so each entityType() has to return a descriptor that lives
// as long as the list. A record type not entered here is absent for every caller.
const std::vector<const EntityType*>& studySchema() {
    // Built once per process, in schema order.
    static const std::vector<const EntityType*> types{
        &AppSettings::entityType(),
        &StudyProfile::entityType(),
        &Capture::entityType(),
        &Subject::entityType(),
        &Exam::entityType(),
        &Topic::entityType(),
        &Concept::entityType(),
        &Flashcard::entityType(),
        &Material::entityType(),
        &StudySession::entityType(),
        &StudyBlock::entityType(),
        &Question::entityType(),
        &Answer::entityType(),
        &GeneratedDoc::entityType(),
        &AIUsage::entityType(),
        &CachedResponse::entityType(),
    };
    return types;
}
