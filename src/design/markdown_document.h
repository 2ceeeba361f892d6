#pragma once
// A Markdown document drawn natively for MarkdownView, block by block, where
// only the blocks the window shows (and a screenful above and below) exist as
// items: a document of any size opens in the time and memory of what is on
// screen. The blocks are those of boundedBlocks(), so no single block is
// endless either; a long text is split into them on a worker thread.
//
// Blocks not made yet take the height their text is estimated to take; a
// block that is made reports the height it really has (measured()), which it
// keeps from then on. When blocks above the visible part of the enclosing
// Flickable turn out taller or shorter than estimated, the Flickable is moved
// by as much, so what the student reads stays where it is; a Flickable at
// its end stays at the end. A short document has all its blocks made (those
// that show first), so its height is exact.
#include "markdown.h"

#include <QAbstractListModel>
#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <vector>

class MarkdownDocument;
class VisibleArea;

// The blocks a document shows now, one row per block in text order, with the
// roles "block" (the block as MarkdownBlockView reads it), "blockIndex" (its
// place in the document) and "blockY" (its top in the document).
class MarkdownShownBlocks : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { BlockRole = Qt::UserRole + 1, BlockIndexRole, BlockYRole };

    explicit MarkdownShownBlocks(MarkdownDocument *document);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The blocks shown: [first, end).
    qsizetype first() const { return m_first; }
    qsizetype end() const { return m_end; }

private:
    friend class MarkdownDocument;
    // Shows the blocks [first, end), keeping the rows of the blocks shown before.
    void show(qsizetype first, qsizetype end);
    void clear();
    void positionsChanged();
    void blocksChanged();

    MarkdownDocument *m_document;
    qsizetype m_first = 0;
    qsizetype m_end = 0;
};

class MarkdownDocument : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Base font size in design points, the interface scale and the colour of links.
    Q_PROPERTY(double size READ size WRITE setSize NOTIFY sizeChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY linkColorChanged)
    Q_PROPERTY(QAbstractItemModel *shown READ shown CONSTANT)
    Q_PROPERTY(int blockCount READ blockCount NOTIFY blockCountChanged)
    // False while a long text is split into blocks.
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(double contentHeight READ contentHeight NOTIFY contentHeightChanged)

public:
    // Points between two blocks (none before a block's continuation).
    static constexpr double kSpacing = 8;
    // Texts up to this long are split at once; longer ones on a worker thread.
    static constexpr qsizetype kSplitAtOnce = 64 * 1024;
    // Blocks are made this far beyond the visible part, at the least, for
    // about this long a frame once what shows is made; what shows is made
    // for about kVisibleGrowthMs a frame.
    static constexpr double kMinimumMargin = 300;
    static constexpr qint64 kGrowthMs = 6;
    static constexpr qint64 kVisibleGrowthMs = 30;
    // A document of up to this many blocks has every block made.
    static constexpr qsizetype kMadeWhole = 120;

    explicit MarkdownDocument(QQuickItem *parent = nullptr);
    ~MarkdownDocument() override;

    QString text() const { return m_text; }
    void setText(const QString &text);
    double size() const { return m_size; }
    void setSize(double size);
    double scale() const { return m_scale; }
    void setScale(double scale);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor &color);
    QAbstractItemModel *shown() const { return m_shown; }
    int blockCount() const { return int(m_blocks.size()); }
    bool ready() const { return m_ready; }
    double contentHeight() const;

    // A shown block's height as drawn; it replaces the estimate.
    Q_INVOKABLE void measured(int block, double height);

    // The top of a block in the document, and the block as MarkdownBlockView reads it.
    double top(qsizetype block) const;
    QVariantMap blockMap(qsizetype block) const;
    // The height a block is taken to have until it is drawn.
    double estimate(const MarkdownBlock &block) const;

signals:
    void textChanged();
    void sizeChanged();
    void scaleChanged();
    void linkColorChanged();
    void blockCountChanged();
    void readyChanged();
    void contentHeightChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    struct Estimator;
    // The blocks of a text with the heights they are estimated to take.
    struct Split {
        QList<MarkdownBlock> blocks;
        std::vector<double> heights;
    };
    Estimator estimator() const;
    void split();
    void resize();
    void adopt(Split split);
    void setReady(bool ready);
    void estimateAll();
    void layOut() const;
    void reportHeight();

    QString m_text;
    double m_size = 14;
    double m_scale = 1.15;
    QColor m_linkColor;
    MarkdownShownBlocks *m_shown;
    QList<MarkdownBlock> m_blocks;
    std::vector<double> m_heights;
    std::vector<bool> m_measured;
    mutable std::vector<double> m_tops;
    mutable bool m_laidOut = false;
    double m_reportedHeight = 0;
    mutable QHash<qsizetype, QVariantMap> m_maps;
    bool m_ready = true;
    int m_splits = 0;
    // The first block that reached into the visible part at the last layout,
    // and how far the blocks above it moved since.
    qsizetype m_firstVisible = 0;
    double m_shiftAbove = 0;
    VisibleArea *m_visible;
};
