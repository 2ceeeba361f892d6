#pragma once
// Work a block view starts that must outlive the view: a job owned by the
// window's context and let go once it ended, so that an answer arriving after
// its view is gone is still written into the records and saved. The view
// follows the job through its signals while it lives, and may cancel it.
#include "model/job.h"

class ScreenContext;

namespace BlockJobs {

Job* ownedByContext(ScreenContext* context, Job::Work work);

} // namespace BlockJobs
