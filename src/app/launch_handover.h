#pragma once
// One window per study store: the first launch on a store answers on the
// session bus under a name made from the store's path; a later launch on the
// same store hands its arguments to that window (which comes to the front
// and follows "--open=" and "--search=") and ends.
#include <QObject>
#include <QStringList>

namespace LaunchHandover {

inline constexpr const char* kInterface = "app.tolvi.study.Window";
inline constexpr const char* kObjectPath = "/app/tolvi/study/Window";

// "app.tolvi.study.Store_" and a hash of the store file's own path (links
// followed), so that every path to one file meets the same window.
QString serviceName(const QString& storePath);

// What answers for the window on the bus.
class Receiver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "app.tolvi.study.Window")
public:
    using QObject::QObject;
public slots:
    // Called over the bus by a later launch, with its arguments (program first).
    Q_SCRIPTABLE void Launch(const QStringList& arguments);
signals:
    void launched(const QStringList& arguments);
};

enum class Claim {
    first,     // this launch answers for the store from now on (`receiver` is set)
    handedOver, // the window already running took the launch: end now
    alone,     // no session bus, or the running window did not answer: go on alone
};

// Claims the store's name on the session bus, or hands `arguments` to the
// window that holds it. A window that died leaves no name behind.
Claim claim(const QString& storePath, const QStringList& arguments, Receiver** receiver);

} // namespace LaunchHandover
