#pragma once
// The places of the window that screen modules fill, by name: the pages of
// the routes, the sheets, the settings overlay and the views that cover the
// whole window. A module names the slots it fills in its CMakeLists
// (tolvi_qml_module ... SLOTS page.today=TodayPage.qml); the build writes the
// table, and the window loads a slot's file by its resource path, or shows
// the slot's placeholder while no module fills it.
//
// The same names open sheets and overlays on AppState, together with the two
// the window draws itself: the search palette and quick capture.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ScreenSlots : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString today MEMBER today CONSTANT FINAL)
    Q_PROPERTY(QString plan MEMBER plan CONSTANT FINAL)
    Q_PROPERTY(QString progress MEMBER progress CONSTANT FINAL)
    Q_PROPERTY(QString subject MEMBER subject CONSTANT FINAL)
    Q_PROPERTY(QString library MEMBER library CONSTANT FINAL)
    Q_PROPERTY(QString setup MEMBER setup CONSTANT FINAL)
    Q_PROPERTY(QString newSubject MEMBER newSubject CONSTANT FINAL)
    Q_PROPERTY(QString conceptSheet MEMBER conceptSheet CONSTANT FINAL)
    Q_PROPERTY(QString settings MEMBER settings CONSTANT FINAL)
    Q_PROPERTY(QString onboarding MEMBER onboarding CONSTANT FINAL)
    Q_PROPERTY(QString session MEMBER session CONSTANT FINAL)
    Q_PROPERTY(QString search MEMBER search CONSTANT FINAL)
    Q_PROPERTY(QString capture MEMBER capture CONSTANT FINAL)
public:
    // Pages.
    static inline const QString today = QStringLiteral("page.today");
    static inline const QString plan = QStringLiteral("page.plan");
    static inline const QString progress = QStringLiteral("page.progress");
    static inline const QString subject = QStringLiteral("page.subject");
    static inline const QString library = QStringLiteral("page.library");
    // Sheets over the window, and the settings overlay.
    static inline const QString setup = QStringLiteral("sheet.setup");
    static inline const QString newSubject = QStringLiteral("sheet.newSubject");
    static inline const QString conceptSheet = QStringLiteral("sheet.concept");
    static inline const QString settings = QStringLiteral("overlay.settings");
    // Views that cover the whole window.
    static inline const QString onboarding = QStringLiteral("full.onboarding");
    static inline const QString session = QStringLiteral("full.session");
    // The window's own sheets: opened by name like the others, never filled by a module.
    static inline const QString search = QStringLiteral("overlay.search");
    static inline const QString capture = QStringLiteral("sheet.capture");

    explicit ScreenSlots(QObject* parent = nullptr) : QObject(parent) {}

    // Every slot a module may fill, in the window's order.
    static const QStringList& names();
    // Records that `name` is filled by the file at `url` (the build's generated
    // table calls it before main). A second filler of one slot is an error
    // of the build and is logged; the first one stays.
    static void fill(const QString& name, const QString& url);
    // The file that fills `name`, or an empty URL while none does.
    Q_INVOKABLE static QUrl url(const QString& name);
    Q_INVOKABLE static bool filled(const QString& name) { return !url(name).isEmpty(); }
};
