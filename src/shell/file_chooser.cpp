/*
 * Asks the user for files, a folder or a save name, over D-Bus or with a Qt widget dialog, and
 * hands back local URLs. The constructor sends a version probe whose answer sets m_portal, and
 * choose() reads that flag for each request, so the widget dialog serves until the answer is in. A
 * portal question lives in a PortalRequest owned by the receiver, which waits for the Response
 * signal. If the call or the answer fails, the same request goes to openOwnDialog. Both ways pass
 * through localUrls and call `done` only with a list that is not empty.
 */
#include "shell/file_chooser.h"

#include "shell/shell_log.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QWindow>

namespace {

const auto portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const auto chooserInterface = QStringLiteral("org.freedesktop.portal.FileChooser");
// Choosing folders came with the third version of the chooser.
constexpr uint portalFolderVersion = 3;

// The portal's name filters, a(sa(us)): a name and its glob patterns (kind 0).
struct PortalPattern {
    uint kind = 0;
    QString pattern;
};
struct PortalFilter {
    QString name;
    QList<PortalPattern> patterns;
};

// Qt derives the D-Bus signature from what this operator writes: a uint and then a string make
// (us). Changing the order or the types changes what the portal receives.
QDBusArgument& operator<<(QDBusArgument& out, const PortalPattern& p) {
    out.beginStructure();
    out << p.kind << p.pattern;
    out.endStructure();
    return out;
}
// Registering a type with Qt D-Bus takes both operators, so the reading one is needed although
// filters are only sent here. It must read the fields in the order they were written.
const QDBusArgument& operator>>(const QDBusArgument& in, PortalPattern& p) {
    in.beginStructure();
    in >> p.kind >> p.pattern;
    in.endStructure();
    return in;
}
// The pattern list goes out as an array through the operator above, which makes the whole filter
// (sa(us)).
QDBusArgument& operator<<(QDBusArgument& out, const PortalFilter& f) {
    out.beginStructure();
    out << f.name << f.patterns;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, PortalFilter& f) {
    in.beginStructure();
    in >> f.name >> f.patterns;
    in.endStructure();
    return in;
}

} // namespace

// The macro must stand at global scope, so the unnamed namespace is closed before it and opened
// again after it.
Q_DECLARE_METATYPE(PortalPattern)
Q_DECLARE_METATYPE(PortalFilter)

namespace {

// "Subject file (*.json)" as the portal's filter.
QList<PortalFilter> portalFilters(const QStringList& nameFilters) {
    // The first group is greedy, so only the last parentheses count as patterns: "Notes (old)
    // (*.txt *.md)" gives the name "Notes (old)" and the patterns "*.txt" and "*.md".
    static const QRegularExpression form(QStringLiteral("^(.*)\\(([^()]*)\\)\\s*$"));
    QList<PortalFilter> filters;
    for (const QString& text : nameFilters) {
        const auto match = form.match(text);
        // A text without closing parentheses at its end becomes the name as it stands, with "*" as
        // its only pattern.
        PortalFilter filter{match.hasMatch() ? match.captured(1).trimmed() : text, {}};
        const QString patterns = match.hasMatch() ? match.captured(2) : QStringLiteral("*");
        for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            filter.patterns.append({0, pattern});
        filters.append(filter);
    }
    return filters;
}

// The first pattern's extension ("json" of "*.json"), added to a saved name without one.
QString defaultSuffix(const QStringList& nameFilters) {
    // Only the first filter is searched, and the extension ends at the next character that is not
    // a word character: "*.tar.gz" gives "tar", while "*.*" gives no suffix.
    static const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
    const auto match = nameFilters.isEmpty() ? QRegularExpressionMatch() : extension.match(nameFilters.first());
    return match.hasMatch() ? match.captured(1) : QString();
}

QString startFolder(const QString& folder) {
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

// The program's window the chooser belongs to.
QWindow* programWindow() {
    // Without a focused window, the first visible Qt Quick window is taken. The result may be
    // null, and both callers check for that.
    if (QWindow* focused = QGuiApplication::focusWindow()) return focused;
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (window->isVisible() && qobject_cast<QQuickWindow*>(window)) return window;
    return nullptr;
}

// Drops URLs that are not local files and repeated ones, keeping the order of first appearance.
QList<QUrl> localUrls(const QList<QUrl>& urls) {
    QList<QUrl> chosen;
    for (const QUrl& url : urls)
        if (url.isLocalFile() && !chosen.contains(url)) chosen << url;
    return chosen;
}

// The program's own dialog. Taking files and folders, Open takes what is
// selected as it stands, folders too, instead of entering a folder.
class OwnDialog : public QFileDialog {
public:
    OwnDialog(const QString& title, bool takesFolders) : QFileDialog(nullptr, title), m_takesFolders(takesFolders) {}
    void accept() override {
        // QFileDialog::accept() would enter a selected folder instead of returning it. The base
        // class's accept() just closes the dialog, so the finished handler in openOwnDialog checks
        // that the paths exist.
        if (m_takesFolders) QDialog::accept();
        else QFileDialog::accept();
    }

private:
    bool m_takesFolders;
};

} // namespace

// One question to the portal: its answer arrives as the Response signal of the
// request object that the call names.
class PortalRequest : public QObject {
    Q_OBJECT
public:
    // The receiver is the parent, so its destruction also ends the request and neither callback
    // runs afterwards.
    PortalRequest(QObject* receiver, FileChooser::Done done, std::function<void()> failed)
        : QObject(receiver), m_done(std::move(done)), m_failed(std::move(failed)) {}

    // Called first with the predicted path and again with the one the portal returns. Equal paths
    // change nothing; a different one moves the subscription, so that a single path is listened to
    // at a time.
    void listen(const QString& service, const QString& path) {
        if (path == m_path) return;
        auto bus = QDBusConnection::sessionBus();
        if (!m_path.isEmpty())
            bus.disconnect(service, m_path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"),
                           this, SLOT(response(uint, QVariantMap)));
        m_path = path;
        bus.connect(service, path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"), this,
                    SLOT(response(uint, QVariantMap)));
    }

public slots:
    void response(uint code, const QVariantMap& results) {
        // Deletion waits for the event loop, so the callbacks stored in this object can still be
        // used below.
        deleteLater();
        if (code == 1) return;   // cancelled
        // Code 0 carries a choice and 1 is a cancel; another code, such as 2, opens the program's
        // own dialog through m_failed.
        if (code != 0) {
            qCWarning(lcShell) << "the desktop's file chooser ended with code" << code << "; the program's own is shown";
            m_failed();
            return;
        }
        QList<QUrl> urls;
        for (const QString& uri : results.value(QStringLiteral("uris")).toStringList()) urls << QUrl(uri);
        urls = localUrls(urls);
        if (!urls.isEmpty()) m_done(urls);
    }

private:
    FileChooser::Done m_done;
    std::function<void()> m_failed;
    QString m_path;
};

FileChooser::FileChooser(QObject* parent) : QObject(parent), m_service(QStringLiteral("org.freedesktop.portal.Desktop")) {
    // D-Bus can carry these types inside a QVariant only once they are registered, so this comes
    // before a request can be sent.
    qDBusRegisterMetaType<PortalPattern>();
    qDBusRegisterMetaType<QList<PortalPattern>>();
    qDBusRegisterMetaType<PortalFilter>();
    qDBusRegisterMetaType<QList<PortalFilter>>();
    probePortal();
}

FileChooser* FileChooser::instance() {
    // The application owns the chooser. When it deletes it the QPointer becomes null, and a later
    // call makes a new one.
    static QPointer<FileChooser> chooser;
    if (!chooser) {
        chooser = new FileChooser(QCoreApplication::instance());
        // A QML engine would otherwise take ownership of the object create() returns and delete it
        // while C++ or another engine still uses it.
        QJSEngine::setObjectOwnership(chooser, QJSEngine::CppOwnership);
    }
    return chooser;
}

FileChooser* FileChooser::create(QQmlEngine*, QJSEngine*) { return instance(); }

void FileChooser::setPortalService(const QString& service) {
    // The name changes before the new probe, so a late answer from the earlier service no longer
    // matches m_service and is ignored. Until the new answer comes, the portal counts as absent.
    m_service = service;
    setPortal(false);
    probePortal();
}

void FileChooser::setPortal(bool on) {
    if (on == m_portal) return;
    m_portal = on;
    emit chooserChanged();
}

// Asks the portal for its chooser's version, without waiting: until it
// answers, and wherever it does not, the program's own dialog is used.
void FileChooser::probePortal() {
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) return;
    auto call = QDBusMessage::createMethodCall(m_service, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                               QStringLiteral("Get"));
    call << chooserInterface << QStringLiteral("version");
    const QString service = m_service;
    // The limit is in milliseconds: after ten seconds without an answer the call ends as an error.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 10000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, service] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *watcher;
        if (service != m_service) return;
        // An error counts as version 0. Version 2 is below portalFolderVersion and leaves the
        // portal off; 3 or more turns it on.
        const uint version = reply.isError() ? 0 : reply.value().variant().toUInt();
        if (reply.isError())
            qCInfo(lcShell) << "no desktop file chooser:" << reply.error().message();
        setPortal(version >= portalFolderVersion);
    });
}

void FileChooser::choose(const Request& request, QObject* receiver, Done done) {
    if (m_portal) askPortal(request, receiver, done);
    else openOwnDialog(request, receiver, done);
}

void FileChooser::askPortal(const Request& request, QObject* receiver, const Done& done) {
    QPointer<QObject> guard(receiver);
    // Runs after askPortal has returned, so it holds copies of the request and the callback, and a
    // guarded pointer to the receiver.
    auto fallBack = [this, request, guard, done] {
        if (guard) openOwnDialog(request, guard, done);
    };
    auto* pending = new PortalRequest(receiver, done, fallBack);

    QVariantMap options;
    // The counter gives each request its own token, and with it a request path of its own.
    const QString token = QStringLiteral("tolvi%1").arg(++m_requests);
    options.insert(QStringLiteral("handle_token"), token);
    options.insert(QStringLiteral("modal"), true);
    if (!request.acceptLabel.isEmpty()) options.insert(QStringLiteral("accept_label"), request.acceptLabel);
    if (!request.nameFilters.isEmpty())
        options.insert(QStringLiteral("filters"), QVariant::fromValue(portalFilters(request.nameFilters)));
    // The portal takes the folder as bytes ending in a zero byte, not as a D-Bus string, so the
    // path is encoded as a file name.
    options.insert(QStringLiteral("current_folder"), QFile::encodeName(startFolder(request.folder)).append('\0'));
    const bool saving = request.kind == SaveFile;
    if (saving) {
        options.insert(QStringLiteral("current_name"), request.fileName);
    } else {
        // FilesAndFolders sets `multiple` but not `directory`, so through the portal it offers
        // files only.
        options.insert(QStringLiteral("multiple"), request.kind == Files || request.kind == FilesAndFolders);
        options.insert(QStringLiteral("directory"), request.kind == Folder);
    }

    // On X11 the parent is the window's id in hexadecimal: 31457282 becomes "x11:1e00002".
    // Elsewhere the string stays empty, which means no parent.
    QString parent;
    if (QWindow* window = programWindow(); window && QGuiApplication::platformName() == u"xcb")
        parent = QStringLiteral("x11:") + QString::number(window->winId(), 16);

    // The answer may come before the call's reply: listen where it will come first.
    auto bus = QDBusConnection::sessionBus();
    // The portal builds the request path from the caller's bus name: ":1.42" loses its colon and
    // becomes "1_42".
    QString sender = bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    pending->listen(m_service, portalPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + token);

    auto call = QDBusMessage::createMethodCall(m_service, portalPath, chooserInterface,
                                               saving ? QStringLiteral("SaveFile") : QStringLiteral("OpenFile"));
    call << parent << request.title << options;
    // The watcher belongs to the request, so once an early Response has removed the request, the
    // reply is no longer handled.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), pending);
    const QString service = m_service;
    connect(watcher, &QDBusPendingCallWatcher::finished, pending, [this, watcher, pending, service, fallBack] {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcShell) << "the desktop's file chooser failed:" << reply.error().message()
                               << "; the program's own is shown";
            pending->deleteLater();
            // A failed call turns the portal off for later choices too, unless the service was
            // changed meanwhile. A failing Response code leaves it on.
            if (service == m_service) setPortal(false);
            fallBack();
            return;
        }
        // The path in the reply is the one that counts; listen() moves there if it differs from
        // the predicted one.
        pending->listen(service, reply.value().path());
    });
}

void FileChooser::openOwnDialog(const Request& request, QObject* receiver, const Done& done) {
    // Qt's own dialog is made of widgets: a program without them has no chooser.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCWarning(lcShell) << "no file chooser: the program runs without widgets";
        return;
    }
    auto* dialog = new OwnDialog(request.title, request.kind == FilesAndFolders);
    dialog->setObjectName(QStringLiteral("fileChooser"));
    // The dialog has no parent, so closing it is what frees it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Set before the other properties, as Qt asks. OwnDialog::accept() and the item views searched
    // for below work only with the widget dialog.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    switch (request.kind) {
    case FilesAndFolders:
    case Files:
        dialog->setFileMode(QFileDialog::ExistingFiles);
        break;
    case Folder:
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly);
        break;
    case OpenFile:
        dialog->setFileMode(QFileDialog::ExistingFile);
        break;
    case SaveFile:
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // With the filter "*.json", a typed "notes" comes back as "notes.json".
        dialog->setDefaultSuffix(defaultSuffix(request.nameFilters));
        break;
    }
    if (!request.nameFilters.isEmpty()) dialog->setNameFilters(request.nameFilters);
    if (!request.acceptLabel.isEmpty()) dialog->setLabelText(QFileDialog::Accept, request.acceptLabel);
    dialog->setDirectory(startFolder(request.folder));
    if (request.kind == SaveFile && !request.fileName.isEmpty()) dialog->selectFile(request.fileName);
    if (request.kind == FilesAndFolders)
        for (auto* view : dialog->findChildren<QAbstractItemView*>())
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);

    dialog->setWindowModality(Qt::ApplicationModal);
    // Creates the native window now; without it windowHandle() would still be null and the dialog
    // would get no transient parent.
    dialog->winId();
    if (QWindow* window = programWindow(); window && dialog->windowHandle())
        dialog->windowHandle()->setTransientParent(window);
    // With the receiver as context, its destruction drops the connection: the dialog stays open,
    // but its result goes nowhere.
    connect(dialog, &QDialog::finished, receiver, [dialog, done, saving = request.kind == SaveFile](int result) {
        if (result != QDialog::Accepted) return;
        // A name to save need not exist yet, so the existence check applies only to the other
        // kinds.
        QList<QUrl> urls;
        for (const QString& path : dialog->selectedFiles())
            if (saving || QFileInfo::exists(path)) urls << QUrl::fromLocalFile(path);
        urls = localUrls(urls);
        if (!urls.isEmpty()) done(urls);
    });
    dialog->show();
}

#include "file_chooser.moc"
