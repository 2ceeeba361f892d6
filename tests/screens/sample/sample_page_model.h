#pragma once
// The sample page's rules: how many subjects the store holds, counted when
// the page starts and again when subjects change.
#include "shell/screen_model.h"

#include <QtQml/qqmlregistration.h>

class SamplePageModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int subjects READ subjects NOTIFY subjectsChanged FINAL)
public:
    using ScreenModel::ScreenModel;
    int subjects() const { return m_subjects; }

signals:
    void subjectsChanged();

protected:
    void start() override;

private:
    void count();
    int m_subjects = -1;
};
