#pragma once
// The pages of the main window. A subject page carries the subject's
// persistent identifier, never the record.
#include <QHashFunctions>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace RoutePage {
Q_NAMESPACE
QML_ELEMENT
enum Page { Subject, Today, Plan, Progress, Library, Settings };
Q_ENUM_NS(Page)
} // namespace RoutePage

class Route {
    Q_GADGET
    QML_VALUE_TYPE(route)
    Q_PROPERTY(RoutePage::Page page MEMBER page)
    // QML reads the identifier as a number (exact up to 2^53).
    Q_PROPERTY(double subjectID READ subjectIDNumber)
public:
    RoutePage::Page page = RoutePage::Today;
    qint64 subjectID = 0; // subject pages only

    Route() = default;
    Route(RoutePage::Page p) : page(p) {}
    double subjectIDNumber() const { return double(subjectID); }
    static Route subject(qint64 persistentID) {
        Route r(RoutePage::Subject);
        r.subjectID = persistentID;
        return r;
    }

    // Two subject routes are equal when their identifiers are; every other page
    // only equals itself.
    friend bool operator==(const Route& a, const Route& b) {
        return a.page == b.page && (a.page != RoutePage::Subject || a.subjectID == b.subjectID);
    }
    friend size_t qHash(const Route& r, size_t seed = 0) {
        return r.page == RoutePage::Subject ? qHashMulti(seed, int(r.page), r.subjectID) : qHash(int(r.page), seed);
    }
};
Q_DECLARE_METATYPE(Route)
