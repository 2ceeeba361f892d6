#pragma once
// The core's types as QML sees them, so that bindings and qmllint know their
// properties: the store, the router, jobs, one record's view and the list
// models. Record ids reach QML as numbers (`double`, exact up to 2^53) and
// come back to C++ as qint64.
#include "ai/router.h"
#include "model/job.h"
#include "model/model_context.h"
#include "model/record_list_model.h"
#include "model/record_view.h"
#include "model/subject_list_model.h"

#include <QtQml/qqml.h>

struct ModelContextForeign {
    Q_GADGET
    QML_FOREIGN(ModelContext)
    QML_NAMED_ELEMENT(ModelContext)
    QML_UNCREATABLE("the window's store")
};

struct AIRouterForeign {
    Q_GADGET
    QML_FOREIGN(AIRouter)
    QML_NAMED_ELEMENT(AIRouter)
    QML_UNCREATABLE("the shared router")
};

struct JobForeign {
    Q_GADGET
    QML_FOREIGN(Job)
    QML_NAMED_ELEMENT(Job)
    QML_UNCREATABLE("made by a view model")
};

struct RecordViewForeign {
    Q_GADGET
    QML_FOREIGN(RecordView)
    QML_NAMED_ELEMENT(RecordView)
    QML_UNCREATABLE("made by a view model")
};

struct RecordListModelForeign {
    Q_GADGET
    QML_FOREIGN(RecordListModel)
    QML_NAMED_ELEMENT(RecordListModel)
    QML_UNCREATABLE("made by a view model")
};

struct SubjectListModelForeign {
    Q_GADGET
    QML_FOREIGN(SubjectListModel)
    QML_NAMED_ELEMENT(SubjectListModel)
    QML_UNCREATABLE("made by a view model")
};
