#pragma once
// Start-up, up to the window: the launch switches, the data folder and the
// study store (in memory under "--demo"), the default records, the one-time
// appearance reset, demo mode, the store handed to the AI router and the
// command-line self-tests.
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ModelContext;
class QSettings;

namespace Startup {

// Organisation and application name: the preferences file lands in
// $XDG_CONFIG_HOME/Tolvi Study/.
inline constexpr const char* kOrganisation = "Tolvi Study";
inline constexpr const char* kApplication = "Tolvi Study";
// User-defaults keys written at start-up.
inline constexpr const char* kAppearanceDefaultKey = "appearanceDefault.v2";
inline constexpr const char* kOnboardingStepKey = "onboarding.step";

// Sets the names above on the application (call right after creating it).
void setApplicationIdentity();

// $XDG_DATA_HOME/Tolvi Study (default ~/.local/share/Tolvi Study).
QString dataFolder();
// "study.store" in the data folder.
QString storePath();

// The launch switches. Whole arguments, except the prefixed ones, of which
// the first matching argument counts.
struct LaunchSwitches {
    bool demo = false;        // "--demo": in-memory store seeded with the demo library
    bool demoSite = false;    // "--demo-site": the demo in English
    bool onboarding = false;  // "--onboarding": onboarding from its first step (with "--demo")
    bool review = false;      // "--review"
    bool light = false;       // "--light": light appearance (with "--demo")
    bool noSidebar = false;   // "--no-sidebar"
    bool sidebarFilm = false; // "--sidebar-film"
    bool settingsAI = false;  // "--settings=ai"
    bool resizeBench = false; // "--resize-bench"
    bool dailyReminder = false; // "--daily-reminder": shows the saved reminder and ends
    bool help = false;          // "--help" or "-h": prints the launch switches and ends
    std::optional<QString> search;  // the text after "--search="
    std::optional<QString> open;    // the text after "--open="
    std::optional<QString> hitTest; // the text after "--hittest="
    std::optional<QString> size;    // the text after "--size="
    // Some argument begins with "--selftest": the program stays in the background.
    bool selfTestMode = false;
    // A self-test switch of the launcher's table is present: start-up starts
    // that test, and the test ends the process.
    bool runsSelfTest = false;

    // `arguments` are the process's arguments, program first.
    static LaunchSwitches parse(const QStringList& arguments);
};

// What "--help" prints: the launch switches, one a line, and what each does.
QString launchHelp();

// Adds a settings row when the store has none, and the profiles "Weekly" and
// "Cram" when it has no profile at all; saves (a failed save is dropped).
void ensureDefaults(ModelContext& context);

// Once per user: the appearance goes back to "system", then the flag
// "appearanceDefault.v2" is set and the user's later choice is left alone.
void applyAppearanceDefault(ModelContext& context, QSettings& userDefaults);

// "--demo": seeds the demo library and skips onboarding ("--onboarding"
// starts it from its first step, "--light" makes the appearance light).
void applyDemoMode(ModelContext& context, const LaunchSwitches& switches, QSettings& userDefaults);

// Loads the application's own translation for the saved interface language
// (the system's languages when none is saved), when one ships, and makes
// that language's locale the default for dates and numbers.
void installTranslation(const QSettings& userDefaults);

struct Started {
    std::unique_ptr<ModelContext> store;
    // Set when the process must end now with this code (the store cannot be
    // opened, the migration check ran, a self-test switch lacks its value).
    std::optional<int> exitCode;
    // Why the store could not be opened, as the student reads it, when that
    // is why start-up stopped.
    std::optional<QString> refusal;
};

// The start-up sequence for the process's arguments (program first).
Started start(const QStringList& arguments, QSettings& userDefaults);

} // namespace Startup
