/*
 * Turns SVG text into painter paths. fromElements cuts the text into tags and adds the shapes it
 * knows; a path tag hands its data to fromPathData, which splits it into tokens and lets an
 * interpreter draw them. Reading is lenient: missing or unreadable numbers count as 0 and unknown
 * commands are skipped, so no call reports an error. Finished paths are kept in a table under
 * their source text, and fitted scales a path from canvas units into a target rectangle.
 */
#include "svg_path.h"

#include <QHash>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace SvgPath {

// Collects characters in `number` until something ends it: a letter, a separator, a minus sign
// outside an exponent or a second decimal point. The letter e is held back from the commands
// because it belongs to a number such as 1e-5.
QStringList tokenize(QStringView data) {
    QStringList tokens;
    QString number;
    const auto flush = [&] {
        if (!number.isEmpty()) tokens << number;
        number.clear();
    };
    for (const QChar c : data) {
        if (c.isLetter() && c != QLatin1Char('e')) {
            flush();
            tokens << QString(c);
        } else if (c == QLatin1Char('-')) {
            if (number.endsWith(QLatin1Char('e'))) {
                number += c; // a negative exponent
            } else {
                flush();
                number = c;
            }
        } else if (c == QLatin1Char('.')) {
            if (number.contains(QLatin1Char('.'))) flush();
            number += c;
        } else if (c.isDigit() || c == QLatin1Char('e')) {
            number += c;
        } else {
            flush();
        }
    }
    flush();
    return tokens;
}

// Draws with one radius, the mean of rx and ry. From (0, 0) to (5, 5) with radius 5, small arc and
// sweep set: q is 12.5, k is 1, the centre is (0, 5), the start angle is -90 degrees, the end
// angle 0, and the sweep a quarter turn.
Arc arcBetween(QPointF from, QPointF to, double rx, double ry, bool largeArc, bool sweepFlag) {
    Arc arc;
    double r = (std::abs(rx) + std::abs(ry)) / 2;
    // Equal end points must leave here, as q would be 0 and is divided by below.
    if (r <= 0 || from == to) {
        arc.line = true;
        return arc;
    }
    const double dx = (from.x() - to.x()) / 2, dy = (from.y() - to.y()) / 2;
    const double q = dx * dx + dy * dy;
    if (r * r < q) r = std::sqrt(q); // the smallest circle through both points
    // After the radius was raised to the square root of q, rounding can leave r * r just below q;
    // the max keeps the root from becoming NaN.
    double k = std::sqrt(std::max(0.0, (r * r - q) / q));
    // Two circles of this radius pass through both points, one centre on either side of the line
    // between them; the two flags together choose the side.
    if (largeArc == sweepFlag) k = -k;
    arc.center = QPointF(k * dy + (from.x() + to.x()) / 2, (from.y() + to.y()) / 2 - k * dx);
    arc.radius = r;
    arc.startAngle = std::atan2(from.y() - arc.center.y(), from.x() - arc.center.x());
    const double end = std::atan2(to.y() - arc.center.y(), to.x() - arc.center.x());
    double delta = end - arc.startAngle;
    // The difference of two atan2 results may run the wrong way round, so a full turn is added or
    // taken off until its sign agrees with the flag.
    if (sweepFlag && delta < 0) delta += 2 * std::numbers::pi;
    if (!sweepFlag && delta > 0) delta -= 2 * std::numbers::pi;
    arc.sweep = delta;
    return arc;
}

namespace {

constexpr double kDegrees = 180 / std::numbers::pi;

// Draws an arc command on `path`; Qt's angles run the other way round (y up).
void addArc(QPainterPath& path, QPointF to, double rx, double ry, bool largeArc, bool sweep) {
    const Arc arc = arcBetween(path.currentPosition(), to, rx, ry, largeArc, sweep);
    if (arc.line) {
        path.lineTo(to);
        return;
    }
    const QRectF box(arc.center.x() - arc.radius, arc.center.y() - arc.radius, 2 * arc.radius, 2 * arc.radius);
    path.arcTo(box, -arc.startAngle * kDegrees, -arc.sweep * kDegrees);
}

// How many numbers one repetition of a command takes. run() and step() both rely on the -1 to tell
// commands they can't draw.
int parameterCount(QChar upper) {
    switch (upper.unicode()) {
    case 'M': case 'L': return 2;
    case 'H': case 'V': return 1;
    case 'C': return 6;
    case 'S': case 'Q': return 4;
    case 'A': return 7;
    case 'Z': return 0;
    default: return -1; // unknown: skip one token per repetition
    }
}

bool isCommand(const QString& token) { return token.size() == 1 && token.front().isLetter(); }

// Reads path data, command by command, keeping the current point, the start of
// the subpath and the last control point (for S).
class Interpreter {
public:
    explicit Interpreter(QPainterPath& path) : m_path(path) {}

    // A number where a command could stand leaves m_command as it is, so step() repeats the last
    // command: "L1 1 2 2" draws two lines. The first moveTo matches the initial m_current, so data
    // without a leading M starts at the origin.
    void run(const QStringList& tokens) {
        m_tokens = tokens;
        m_path.moveTo(0, 0);
        while (m_at < m_tokens.size()) {
            if (isCommand(m_tokens[m_at])) {
                m_command = m_tokens[m_at++].front();
                // An unknown command skips the token after its letter, whatever it is.
                if (parameterCount(m_command.toUpper()) < 0) {
                    ++m_at;
                    continue;
                }
            }
            step();
        }
    }

private:
    // A command letter is not consumed here, so a command that is short of numbers can't swallow
    // the next one: in "L5 M1 1" the line goes to (5, 0) and M is still read.
    double number() {
        if (m_at >= m_tokens.size() || isCommand(m_tokens[m_at])) return 0; // ran out: 0
        bool ok = false;
        const double value = m_tokens[m_at++].toDouble(&ok);
        return ok ? value : 0;
    }

    // Two statements fix the reading order; as arguments of one constructor call, x and y could be
    // read in either order.
    QPointF point(QPointF origin) {
        const double x = number();
        const double y = number();
        return QPointF(x, y) + origin;
    }

    // Carries out one repetition of the current command. Lower-case commands are relative, so
    // their origin is the current point as it was before the step; for all points of a curve it
    // stays the same.
    void step() {
        const QChar upper = m_command.toUpper();
        const QPointF origin = m_command.isLower() ? m_current : QPointF();
        const int count = parameterCount(upper);
        if (count < 0) {
            ++m_at;
            return;
        }
        if (count > 0 && (m_at >= m_tokens.size() || isCommand(m_tokens[m_at]))) return; // nothing to repeat with
        std::optional<QPointF> control;
        switch (upper.unicode()) {
        case 'M':
            m_current = m_start = point(origin);
            m_path.moveTo(m_current);
            // Further pairs after a move are lines, relative or absolute like the move itself.
            m_command = m_command.isLower() ? QLatin1Char('l') : QLatin1Char('L');
            break;
        case 'L': m_current = point(origin); m_path.lineTo(m_current); break;
        case 'H': m_current.setX(number() + origin.x()); m_path.lineTo(m_current); break;
        case 'V': m_current.setY(number() + origin.y()); m_path.lineTo(m_current); break;
        case 'C': {
            const QPointF c1 = point(origin), c2 = point(origin), end = point(origin);
            m_path.cubicTo(c1, c2, end);
            control = c2;
            m_current = end;
            break;
        }
        case 'S': {
            // The first control point mirrors the previous one through the current point: with the
            // current point at (10, 10) and the last control at (8, 6) it is (12, 14). Without a
            // previous control it is the current point.
            const QPointF c1 = m_lastControl ? 2 * m_current - *m_lastControl : m_current;
            const QPointF c2 = point(origin), end = point(origin);
            m_path.cubicTo(c1, c2, end);
            control = c2;
            m_current = end;
            break;
        }
        case 'Q': {
            const QPointF c = point(origin), end = point(origin);
            m_path.quadTo(c, end);
            control = c;
            m_current = end;
            break;
        }
        case 'A': {
            const double rx = number(), ry = number();
            // The value must still be read, or the two flags after it would be taken from the
            // wrong tokens.
            number(); // x-axis rotation: circles only
            const bool large = number() != 0, sweep = number() != 0;
            m_current = point(origin);
            addArc(m_path, m_current, rx, ry, large, sweep);
            break;
        }
        case 'Z':
            m_path.closeSubpath();
            m_current = m_start;
            m_path.moveTo(m_current);
            // Z takes no numbers, so a number after it would never be consumed and run() would
            // loop for ever; reading it as an absolute move keeps the loop going forward.
            if (m_at < m_tokens.size() && !isCommand(m_tokens[m_at])) m_command = QLatin1Char('M');
            break;
        }
        // Lines, moves, arcs and Z leave `control` empty, which clears the point remembered from
        // an earlier curve.
        m_lastControl = control;
    }

    QPainterPath& m_path;
    QStringList m_tokens;
    qsizetype m_at = 0;
    QChar m_command = QLatin1Char('M');
    QPointF m_current, m_start;
    std::optional<QPointF> m_lastControl;
};

// The value of attribute `name` of `element`: found as " name=\"", read up to
// the next quote as a number; 0 when missing, unclosed or not a number.
std::optional<QStringView> attributeText(QStringView element, const QString& name) {
    // The leading space keeps "x" from being found at the end of "rx" or "cx".
    const QString key = QLatin1Char(' ') + name + QStringLiteral("=\"");
    const qsizetype at = element.indexOf(key);
    if (at < 0) return std::nullopt;
    const qsizetype from = at + key.size();
    const qsizetype to = element.indexOf(QLatin1Char('"'), from);
    if (to < 0) return std::nullopt;
    return element.mid(from, to - from);
}

// The whole text must be a number: "12" gives 12, but "12px" gives 0.
double attribute(QStringView element, const char* name) {
    const std::optional<QStringView> text = attributeText(element, QString::fromLatin1(name));
    if (!text) return 0;
    bool ok = false;
    const double value = text->toDouble(&ok);
    return ok ? value : 0;
}

// Circles and ellipses are given by centre and radius but added by their box: cx 12 with r 4 spans
// x from 8 to 16. A rectangle uses rx for both directions of its corners. Closing tags start with
// "</" and match nothing.
void addElement(QPainterPath& path, QStringView element) {
    const auto a = [&](const char* name) { return attribute(element, name); };
    if (element.startsWith(QLatin1String("<circle"))) {
        const double r = a("r");
        path.addEllipse(QRectF(a("cx") - r, a("cy") - r, 2 * r, 2 * r));
    } else if (element.startsWith(QLatin1String("<ellipse"))) {
        const double rx = a("rx"), ry = a("ry");
        path.addEllipse(QRectF(a("cx") - rx, a("cy") - ry, 2 * rx, 2 * ry));
    } else if (element.startsWith(QLatin1String("<rect"))) {
        const double rx = a("rx");
        path.addRoundedRect(QRectF(a("x"), a("y"), a("width"), a("height")), rx, rx);
    } else if (element.startsWith(QLatin1String("<path"))) {
        if (const std::optional<QStringView> d = attributeText(element, QStringLiteral("d"))) path.addPath(fromPathData(*d));
    }
}

} // namespace

QPainterPath fromPathData(QStringView data) {
    QPainterPath path;
    Interpreter(path).run(tokenize(data));
    return path;
}

// A tag without its closing ">" ends the reading, and the shapes before it are kept.
QPainterPath fromElements(QStringView svg) {
    QPainterPath path;
    qsizetype at = 0;
    while (true) {
        const qsizetype open = svg.indexOf(QLatin1Char('<'), at);
        if (open < 0) break;
        const qsizetype close = svg.indexOf(QLatin1Char('>'), open);
        if (close < 0) break;
        addElement(path, svg.mid(open, close - open + 1));
        at = close + 1;
    }
    return path;
}

namespace {
QHash<QString, QPainterPath>& cache() {
    static QHash<QString, QPainterPath> table;
    return table;
}
} // namespace

// The whole text is the key, so texts that differ by a single space are read and stored
// separately. Entries are not removed.
const QPainterPath& cached(const QString& svg) {
    auto it = cache().find(svg);
    if (it == cache().end()) it = cache().insert(svg, fromElements(svg));
    return *it;
}

int cacheSize() { return static_cast<int>(cache().size()); }

// The shorter side sets the scale: a view box of 24 in a 48 by 30 rectangle at the origin gives
// 1.25, a drawing 30 wide, and an offset of (9, 0). The transform scales points first and then
// moves them, though translate is called first. `viewBox` must not be 0.
QPainterPath fitted(const QPainterPath& path, double viewBox, const QRectF& rect) {
    const double scale = std::min(rect.width(), rect.height()) / viewBox;
    const QPointF offset(rect.center().x() - viewBox * scale / 2, rect.center().y() - viewBox * scale / 2);
    QTransform transform;
    transform.translate(offset.x(), offset.y());
    transform.scale(scale, scale);
    return transform.map(path);
}

} // namespace SvgPath
