#include "ai_records.h"
#include "app_settings.h"
#include "model_context.h"
#include "study_profile.h"

const std::vector<const EntityType*>& studySchema() {
    // Built once per process, in schema order.
    static const std::vector<const EntityType*> types{
        &AppSettings::entityType(),
        &StudyProfile::entityType(),
        &AIUsage::entityType(),
        &CachedResponse::entityType(),
    };
    return types;
}
