#pragma once
// The base of a block view's model: the block record it shows, given by the
// session's block host before the model starts and kept from then on (the
// host makes a new view for another block).
#include "shell/screen_model.h"

#include <QtQml/qqmlregistration.h>

class StudyBlock;

class BlockModel : public ScreenModel {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double blockID READ blockIDNumber WRITE setBlockID NOTIFY inputsChanged FINAL)
public:
    explicit BlockModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    double blockIDNumber() const { return double(m_blockID); }
    qint64 blockID() const { return m_blockID; }
    // Refused (logged) once the model has started.
    void setBlockID(double id);
    // The block, or null (no store yet, or the block is gone).
    StudyBlock* block() const;

signals:
    // The block, or what the model reads of it, changed.
    void inputsChanged();

private:
    qint64 m_blockID = 0;
};
