#pragma once
// The core's list models as QML sees them: the base types of the window's
// lists, so bindings know their `count` and `rowOfID`.
#include "model/record_list_model.h"
#include "model/subject_list_model.h"

#include <QtQml/qqml.h>

struct RecordListModelForeign {
    Q_GADGET
    QML_FOREIGN(RecordListModel)
    QML_ANONYMOUS
};

struct SubjectListModelForeign {
    Q_GADGET
    QML_FOREIGN(SubjectListModel)
    QML_ANONYMOUS
};
