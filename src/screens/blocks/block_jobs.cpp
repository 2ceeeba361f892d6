/*
 * Starts work as a job parented to the context, which deletes itself once it has finished.
 */
#include "block_jobs.h"

#include "shell/screen_context.h"

namespace BlockJobs {

Job* ownedByContext(ScreenContext* context, Job::Work work) {
    Job* job = Job::run(std::move(work), context);
    QObject::connect(job, &Job::finished, job, &QObject::deleteLater);
    return job;
}

} // namespace BlockJobs
