/*
 * Keeps the menu commands in one table and runs them on the window state. The id string links the
 * parts: the table, runAppCommand, shortcutText and the QML object all go by it, so a new command
 * needs both a table row and a branch in runAppCommand. AppCommands turns the rows into maps for
 * QML and passes a triggered id on to the state it was given.
 */
#include "commands.h"

#include "shell/app_state.h"
#include "model/localization.h"

namespace {
AppCommand command(const char* id, const char* menu, const char* title, QList<QKeySequence> keys,
                   bool dividerBefore = false) {
    // Titles are read as UTF-8 because they may hold characters outside Latin-1, such as the
    // ellipsis in "Settings…".
    return {QString::fromLatin1(id), QString::fromLatin1(menu), QString::fromUtf8(title), std::move(keys),
            dividerBefore};
}
} // namespace

const QList<AppCommand>& appCommands() {
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // returned reference.
    static const QList<AppCommand> table = {
        command("settings", "Tolvi Study", "Settings…", {QKeySequence(Qt::CTRL | Qt::Key_Comma)}),
        command("newSubject", "File", "New subject", {QKeySequence(Qt::CTRL | Qt::Key_N)}),
        command("quickCapture", "File", "Quick capture", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N)}),
        command("studyNow", "Study", "Study now",
                {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}),
        command("search", "Study", "Search everything", {QKeySequence(Qt::CTRL | Qt::Key_K)}),
        command("toggleSidebar", "Study", "Toggle sidebar", {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S)}, true),
        command("today", "Study", "Today", {QKeySequence(Qt::CTRL | Qt::Key_1)}, true),
        command("plan", "Study", "Plan", {QKeySequence(Qt::CTRL | Qt::Key_2)}),
        command("progress", "Study", "Progress", {QKeySequence(Qt::CTRL | Qt::Key_3)}),
        command("library", "Study", "Library", {QKeySequence(Qt::CTRL | Qt::Key_4)}),
    };
    return table;
}

bool runAppCommand(const QString& id, AppState& state) {
    if (id == QLatin1String("settings")) state.openSheet(ScreenSlots::settings);
    else if (id == QLatin1String("newSubject")) state.openSheet(ScreenSlots::newSubject);
    else if (id == QLatin1String("quickCapture")) state.openSheet(ScreenSlots::capture);
    else if (id == QLatin1String("studyNow")) state.openSheet(ScreenSlots::setup);
    else if (id == QLatin1String("search")) state.openSheet(ScreenSlots::search);
    else if (id == QLatin1String("toggleSidebar")) state.toggleSidebar();
    else if (id == QLatin1String("today")) state.go(RoutePage::Today);
    else if (id == QLatin1String("plan")) state.go(RoutePage::Plan);
    else if (id == QLatin1String("progress")) state.go(RoutePage::Progress);
    else if (id == QLatin1String("library")) state.go(RoutePage::Library);
    else return false;
    return true;
}

QString shortcutText(const QString& id) {
    for (const AppCommand& c : appCommands())
        if (c.id == id) return c.keys.first().toString(QKeySequence::NativeText);
    return {};
}

void AppCommands::setState(AppState* state) {
    if (m_state == state) return;
    m_state = state;
    emit stateChanged();
}

QVariantList AppCommands::commands() const {
    QVariantList out;
    for (const AppCommand& c : appCommands()) {
        QStringList sequences;
        // Portable text reads the same on every platform and can be parsed back, while the native
        // text below is for display. "Study now" gives two sequences, for Return and the keypad's
        // Enter, though only the first is shown.
        for (const QKeySequence& k : c.keys) sequences << k.toString(QKeySequence::PortableText);
        out << QVariantMap{{"id", c.id},
                           {"menu", c.menu},
                           {"title", localizedText(c.title)},
                           {"shortcut", c.keys.first().toString(QKeySequence::NativeText)},
                           {"sequences", sequences},
                           {"dividerBefore", c.dividerBefore}};
    }
    return out;
}

// False means either that no state is set or that the id is unknown; the null check comes first,
// so the state is not dereferenced without one.
bool AppCommands::trigger(const QString& id) { return m_state && runAppCommand(id, *m_state); }
