// The card shadow's picture: painted once around a small card and stretched
// along a larger one's edges, it must give what the layers give painted
// around the larger card itself, or seams show along the edges.
#include "design/shadow_item.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {
struct Shape {
    int layers, first;
    double spread, drop, baseDrop, alpha;
};
} // namespace
Q_DECLARE_METATYPE(Shape)

class TestShadow : public QObject {
    Q_OBJECT
private slots:
    void stretchesLikeThePaintedLayers_data() {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<qreal>("dpr");
        // The settings card's and the search panel's shadows (dark alphas).
        QTest::newRow("settings card") << Shape{8, 1, 5, 3.5, 0, 0.054} << qreal(1);
        QTest::newRow("settings card, 2x") << Shape{8, 1, 5, 3.5, 0, 0.054} << qreal(2);
        QTest::newRow("search panel") << Shape{12, 0, 2, 1.5, 8, 0.05} << qreal(1);
        QTest::newRow("rising layers") << Shape{6, 1, 4, -2, 0, 0.1} << qreal(1);
    }
    void stretchesLikeThePaintedLayers() {
        QFETCH(Shape, shape);
        QFETCH(qreal, dpr);
        ShadowItem item;
        item.setRadius(12);
        item.setLayers(shape.layers);
        item.setFirstLayer(shape.first);
        item.setSpread(shape.spread);
        item.setDrop(shape.drop);
        item.setBaseDrop(shape.baseDrop);
        item.setColor(QColor::fromRgbF(0, 0, 0, shape.alpha));
        const QMarginsF out = item.outside(), in = item.inside();

        const QSizeF smallCard(in.left() + 2 + in.right(), in.top() + 2 + in.bottom());
        const QSizeF largeCard(smallCard.width() + 300, smallCard.height() + 160);
        const QImage small = item.paint(smallCard, dpr);
        const QImage large = item.paint(largeCard, dpr);
        // A pixel of the large picture and the small picture's pixel that
        // stretching puts there: the margins keep their place, the middle
        // takes the small picture's middle.
        const int extraX = qRound(300 * dpr), extraY = qRound(160 * dpr);
        const int middleX0 = qRound((out.left() + in.left()) * dpr), middleY0 = qRound((out.top() + in.top()) * dpr);
        const int middle = qRound(2 * dpr);
        const auto from = [&](int at, int start, int extra) {
            if (at < start) return at;
            if (at >= start + middle + extra) return at - extra;
            return start + middle / 2;
        };
        int worst = 0;
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x) {
                const QRgb want = large.pixel(x, y);
                const QRgb got = small.pixel(from(x, middleX0, extraX), from(y, middleY0, extraY));
                worst = std::max(worst, std::abs(qAlpha(want) - qAlpha(got)));
            }
        QVERIFY2(worst <= 2, qPrintable(QStringLiteral("the stretched picture is off by %1 levels").arg(worst)));
    }
};

QTEST_MAIN(TestShadow)
#include "test_shadow.moc"
