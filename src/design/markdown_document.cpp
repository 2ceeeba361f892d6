#include "markdown_document.h"

#include "markdown_support.h"
#include "theme.h"
#include "visible_area.h"

#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QFutureWatcher>
#include <QQuickWindow>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

// Font sizes of the parts of a block, in design points (MarkdownBlockView).
constexpr double kCodeSize = 13.5;
constexpr double kHeadingPadding = 6;
constexpr double kCodePadding = 20;
constexpr double kTablePadding = 24;
constexpr double kRowSpacing = 6;
constexpr double kQuoteIndent = 12;
// A list row's marker and the space after it, about.
constexpr double kMarkerWidth = 20;

struct Metrics {
    double line = 0;
    double character = 0;
};

// The line height and average character width of Outfit at `px` drawn points.
Metrics metricsAt(double px) {
    static QHash<int, Metrics> known;
    const int key = int(std::round(px * 16));
    auto it = known.constFind(key);
    if (it == known.constEnd()) {
        const QFontMetricsF m(Theme::font(px));
        // Prose, not the widest letters: the average of a sentence.
        static const QString sample = QStringLiteral("The derivative measures how a quantity changes, and 2 + 3 = 5.");
        it = known.insert(key, {m.lineSpacing(), m.horizontalAdvance(sample) / double(sample.size())});
    }
    return *it;
}

// The lines `characters` characters take in `width` points.
double linesFor(qsizetype characters, double width, const Metrics &m) {
    if (characters <= 0) return 1;
    const double perLine = std::max(1.0, std::floor(std::max(width, 40.0) / std::max(m.character, 1.0)));
    return std::max(1.0, std::ceil(double(characters) / perLine));
}

} // namespace

// The heights blocks are taken to have before they are drawn, from the
// metrics of their fonts (read on the GUI thread; estimating needs no font
// and runs on any thread).
struct MarkdownDocument::Estimator {
    double width = 600;
    Metrics body, code, cell;
    Metrics headings[3];

    double operator()(const MarkdownBlock &block) const {
        using K = MarkdownBlock::Kind;
        switch (block.kind) {
        case K::Heading: {
            const Metrics &m = headings[std::clamp(block.level, 1, 3) - 1];
            return linesFor(block.text.size(), width, m) * m.line + kHeadingPadding;
        }
        case K::Code: {
            double lines = 0;
            for (const QStringView line : QStringView(block.text).split(u'\n'))
                lines += linesFor(line.size(), width - kCodePadding, code);
            return lines * code.line + kCodePadding;
        }
        case K::Table: {
            const double rows = double(block.rows.size());
            return rows * cell.line + std::max(0.0, rows - 1) * kRowSpacing + kTablePadding;
        }
        case K::Task:
        case K::Bullet:
        case K::Numbered: return linesFor(block.text.size(), width - block.indent - kMarkerWidth, body) * body.line;
        case K::Quote: return linesFor(block.text.size(), width - kQuoteIndent, body) * body.line;
        case K::Paragraph: break;
        }
        return linesFor(block.text.size(), width, body) * body.line;
    }
};

// ---- the shown blocks --------------------------------------------------------------------------

MarkdownShownBlocks::MarkdownShownBlocks(MarkdownDocument *document)
    : QAbstractListModel(document), m_document(document) {}

int MarkdownShownBlocks::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_end - m_first);
}

QVariant MarkdownShownBlocks::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const qsizetype block = m_first + index.row();
    switch (role) {
    case BlockRole: return m_document->blockMap(block);
    case BlockIndexRole: return int(block);
    case BlockYRole: return m_document->top(block);
    default: return {};
    }
}

QHash<int, QByteArray> MarkdownShownBlocks::roleNames() const {
    return {{BlockRole, "block"}, {BlockIndexRole, "blockIndex"}, {BlockYRole, "blockY"}};
}

void MarkdownShownBlocks::show(qsizetype first, qsizetype end) {
    if (first == m_first && end == m_end) return;
    if (end <= first || end <= m_first || first >= m_end) {
        // Nothing in common with what shows: the rows are replaced.
        if (m_end > m_first) {
            beginRemoveRows({}, 0, int(m_end - m_first) - 1);
            m_first = m_end = first;
            endRemoveRows();
        }
        m_first = m_end = first;
        if (end > first) {
            beginInsertRows({}, 0, int(end - first) - 1);
            m_end = end;
            endInsertRows();
        }
        return;
    }
    // The rows of the blocks that stay are kept, and their items with them.
    if (first > m_first) {
        beginRemoveRows({}, 0, int(first - m_first) - 1);
        m_first = first;
        endRemoveRows();
    }
    if (end < m_end) {
        beginRemoveRows({}, int(end - m_first), int(m_end - m_first) - 1);
        m_end = end;
        endRemoveRows();
    }
    if (first < m_first) {
        beginInsertRows({}, 0, int(m_first - first) - 1);
        m_first = first;
        endInsertRows();
    }
    if (end > m_end) {
        beginInsertRows({}, int(m_end - m_first), int(end - m_first) - 1);
        m_end = end;
        endInsertRows();
    }
}

void MarkdownShownBlocks::clear() { show(0, 0); }

void MarkdownShownBlocks::positionsChanged() {
    if (m_end > m_first) emit dataChanged(index(0), index(int(m_end - m_first) - 1), {BlockYRole});
}

void MarkdownShownBlocks::blocksChanged() {
    beginResetModel();
    endResetModel();
}

// ---- the document ------------------------------------------------------------------------------

MarkdownDocument::MarkdownDocument(QQuickItem *parent)
    : QQuickItem(parent), m_shown(new MarkdownShownBlocks(this)), m_visible(new VisibleArea(this)) {
    connect(m_visible, &VisibleArea::changed, this, [this] { polish(); });
}

MarkdownDocument::~MarkdownDocument() = default;

void MarkdownDocument::setText(const QString &text) {
    if (text == m_text) return;
    m_text = text;
    emit textChanged();
    split();
}

void MarkdownDocument::setSize(double size) {
    if (size == m_size) return;
    m_size = size;
    emit sizeChanged();
    resize();
}

void MarkdownDocument::setScale(double scale) {
    if (scale == m_scale) return;
    m_scale = scale;
    emit scaleChanged();
    resize();
}

void MarkdownDocument::resize() {
    // Every block is drawn anew at the new size, and measured again.
    m_maps.clear();
    std::fill(m_measured.begin(), m_measured.end(), false);
    estimateAll();
    m_shown->blocksChanged();
    polish();
}

void MarkdownDocument::setLinkColor(const QColor &color) {
    if (color == m_linkColor) return;
    m_linkColor = color;
    emit linkColorChanged();
    m_maps.clear();
    m_shown->blocksChanged();
}

void MarkdownDocument::setReady(bool ready) {
    if (ready == m_ready) return;
    m_ready = ready;
    emit readyChanged();
}

void MarkdownDocument::split() {
    const int number = ++m_splits;
    const Estimator estimate = estimator();
    const auto splitText = [estimate](const QString &text) {
        Split split{boundedBlocks(markdownBlocks(text)), {}};
        split.heights.reserve(size_t(split.blocks.size()));
        for (const MarkdownBlock &block : std::as_const(split.blocks))
            split.heights.push_back(estimate(block));
        return split;
    };
    if (m_text.size() <= kSplitAtOnce) {
        adopt(splitText(m_text));
        setReady(true);
        return;
    }
    // A long text: what showed goes, and the blocks come from a worker.
    adopt({});
    setReady(false);
    auto *watcher = new QFutureWatcher<Split>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, number, width = estimate.width] {
        watcher->deleteLater();
        if (number != m_splits) return;  // another text came meanwhile
        adopt(watcher->result());
        // The width changed while the text was split: the estimates follow it.
        if (estimator().width != width) estimateAll();
        setReady(true);
    });
    watcher->setFuture(QtConcurrent::run(splitText, m_text));
}

void MarkdownDocument::adopt(Split split) {
    m_shown->clear();
    const bool countChanged = split.blocks.size() != m_blocks.size();
    m_blocks = std::move(split.blocks);
    m_heights = std::move(split.heights);
    m_maps.clear();
    m_measured.assign(size_t(m_blocks.size()), false);
    m_firstVisible = 0;
    m_shiftAbove = 0;
    m_laidOut = false;
    reportHeight();
    if (countChanged) emit blockCountChanged();
    polish();
}

MarkdownDocument::Estimator MarkdownDocument::estimator() const {
    Estimator e;
    e.width = width() > 0 ? width() : 600;
    e.body = metricsAt(m_size * m_scale);
    e.code = metricsAt(kCodeSize * m_scale);
    e.cell = metricsAt((m_size - 1) * m_scale);
    for (int level = 1; level <= 3; ++level)
        e.headings[level - 1] = metricsAt(MarkdownSupport::headingSize(level) * m_scale);
    return e;
}

double MarkdownDocument::estimate(const MarkdownBlock &block) const { return estimator()(block); }

void MarkdownDocument::estimateAll() {
    const Estimator estimate = estimator();
    for (qsizetype i = 0; i < m_blocks.size(); ++i)
        if (!m_measured[size_t(i)]) m_heights[size_t(i)] = estimate(m_blocks[i]);
    m_laidOut = false;
    // The height is known at once: what holds the document lays out with it before the first frame.
    reportHeight();
}

void MarkdownDocument::layOut() const {
    if (m_laidOut) return;
    const size_t n = m_heights.size();
    m_tops.resize(n);
    double y = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) y += m_heights[i - 1] + (m_blocks[qsizetype(i)].continued ? 0 : kSpacing);
        m_tops[i] = y;
    }
    m_laidOut = true;
}

double MarkdownDocument::top(qsizetype block) const {
    layOut();
    return block >= 0 && size_t(block) < m_tops.size() ? m_tops[size_t(block)] : 0;
}

double MarkdownDocument::contentHeight() const {
    if (m_heights.empty()) return 0;
    layOut();
    return m_tops.back() + m_heights.back();
}

QVariantMap MarkdownDocument::blockMap(qsizetype block) const {
    if (block < 0 || block >= m_blocks.size()) return {};
    auto it = m_maps.constFind(block);
    if (it == m_maps.constEnd())
        it = m_maps.insert(block, MarkdownSupport::blockMap(m_blocks[block], m_size, m_scale, m_linkColor));
    return *it;
}

void MarkdownDocument::measured(int block, double height) {
    if (block < 0 || block >= m_blocks.size() || !(height >= 0)) return;
    const size_t i = size_t(block);
    if (m_measured[i] && m_heights[i] == height) return;
    // A block above what the student reads moves the text they read.
    if (block < m_firstVisible) m_shiftAbove += height - m_heights[i];
    m_heights[i] = height;
    m_measured[i] = true;
    m_laidOut = false;
    polish();
}

void MarkdownDocument::reportHeight() {
    const double height = contentHeight();
    if (height == m_reportedHeight) return;
    m_reportedHeight = height;
    setImplicitHeight(height);
    emit contentHeightChanged();
}

void MarkdownDocument::updatePolish() {
    // The Flickable that holds the document keeps the visible text in place,
    // and stays at its end when it was there.
    QQuickItem *flickable = m_visible->flickable();
    const auto number = [flickable](const char *name) { return flickable->property(name).toDouble(); };
    const bool atEnd = flickable && number("contentY") > 0 &&
                       number("contentY") >= number("contentHeight") - number("height") - 0.5;
    reportHeight();
    m_shown->positionsChanged();
    const double shift = std::exchange(m_shiftAbove, 0.0);
    if (flickable && atEnd)
        flickable->setProperty("contentY", std::max(0.0, number("contentHeight") - number("height")));
    else if (flickable && shift != 0)
        flickable->setProperty("contentY", number("contentY") + shift);

    // The item is as high as its content, so its visible part is that of the document.
    const QRectF area = m_visible->rect();
    if (area.isEmpty() || m_blocks.isEmpty()) {
        m_shown->clear();
        m_firstVisible = 0;
        return;
    }
    layOut();
    const double margin = std::max(area.height(), kMinimumMargin);
    const auto blockAt = [this](double y) {
        const auto it = std::upper_bound(m_tops.begin(), m_tops.end(), y);
        return qsizetype(std::max<ptrdiff_t>(0, (it - m_tops.begin()) - 1));
    };
    m_firstVisible = blockAt(area.top());
    const qsizetype visibleEnd = blockAt(area.bottom()) + 1;
    // A short document is made whole (after what shows), so its height is exact.
    const bool whole = m_blocks.size() <= kMadeWhole;
    const qsizetype wantedFirst = whole ? 0 : blockAt(area.top() - margin);
    const qsizetype wantedEnd = whole ? m_blocks.size() : blockAt(area.bottom() + margin) + 1;

    // The blocks made before that are still wanted stay; what shows is made
    // first, from the top, and the blocks around it follow, each within a
    // share of the frame: a jump far into the document fills the screen over
    // a frame or two, and no frame waits long for blocks nobody sees yet.
    qsizetype first = std::clamp(m_shown->first(), wantedFirst, m_firstVisible);
    qsizetype end = std::clamp(m_shown->end(), m_firstVisible + 1, wantedEnd);
    if (m_shown->end() <= wantedFirst || m_shown->first() >= wantedEnd) {
        first = m_firstVisible;
        end = m_firstVisible + 1;
    }
    m_shown->show(first, end);
    QElapsedTimer spent;
    spent.start();
    while (end < visibleEnd && spent.elapsed() < kVisibleGrowthMs)
        m_shown->show(first, ++end);
    while (end >= visibleEnd && (first > wantedFirst || end < wantedEnd) && spent.elapsed() < kGrowthMs) {
        if (end < wantedEnd) ++end;
        else --first;
        m_shown->show(first, end);
    }
    if (first > wantedFirst || end < wantedEnd)
        QMetaObject::invokeMethod(this, &QQuickItem::polish, Qt::QueuedConnection);

    // Texts of blocks far from the screen are not kept.
    if (m_maps.size() > 4 * (wantedEnd - wantedFirst) + 64)
        m_maps.removeIf([wantedFirst, wantedEnd](const auto &entry) {
            return entry.key() < wantedFirst || entry.key() >= wantedEnd;
        });
}

void MarkdownDocument::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width()) estimateAll();
    polish();
}


