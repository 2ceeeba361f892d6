#pragma once
// One study block inside the session runner: which block view shows it
// (by the block's type), with what, and in which frame (the view alone, or a
// scrolling column under a header of the block's concepts and what the block
// asks). A block view that is not part of the program yet is stood in for by
// a plain card that names the block and lets the student go on. The host
// marks a pending block active, with its start, when it first shows.
#include "shell/screen_model.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "model/enums.h"

class StudyBlock;

class BlockHostModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double blockID READ blockIDNumber WRITE setBlockID NOTIFY inputsChanged FINAL)
    // The block view's file (empty while the program has none for the type)
    // and the properties it is made with besides the context.
    Q_PROPERTY(QUrl viewUrl READ viewUrl NOTIFY inputsChanged FINAL)
    Q_PROPERTY(bool hasView READ hasView NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QVariantMap viewProperties READ viewProperties NOTIFY inputsChanged FINAL)
    // Whether the host frames the view (header and scrolling column).
    Q_PROPERTY(bool framed READ framed NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY inputsChanged FINAL)
    Q_PROPERTY(QString headerBlurb READ headerBlurb NOTIFY inputsChanged FINAL)
    // The block type's label, for a stand-in.
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY inputsChanged FINAL)

public:
    // How a type is shown: the view's file name in the block views' module,
    // whether the host frames it, and whether a quiz view runs as an exam.
    struct Choice {
        QString view;
        bool framed = false;
        bool exam = false;
    };
    static Choice choice(BlockType type);
    // The resource path of a block view's file in the block views' module.
    static QString viewPath(const QString& view);

    explicit BlockHostModel(QObject* parent = nullptr) : ScreenModel(parent) {}

    double blockIDNumber() const { return double(m_blockID); }
    void setBlockID(double id);
    StudyBlock* block() const;

    QUrl viewUrl() const;
    bool hasView() const { return !viewUrl().isEmpty(); }
    QVariantMap viewProperties() const;
    bool framed() const;
    QString headerTitle() const;
    QString headerBlurb() const;
    QString typeLabel() const;

signals:
    void inputsChanged();

protected:
    void start() override;

private:
    qint64 m_blockID = 0;
};
