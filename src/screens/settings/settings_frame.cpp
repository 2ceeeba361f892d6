/*
 * Keeps the overlay's two choices, section and AI tab, and derives from them the one content id
 * that the view shows. Both setters compare that id before and after the change, so contentChanged
 * fires only when the visible content really differs. Titles come from one constant table and are
 * translated on each call.
 */
#include "screens/settings/settings_frame.h"

#include "model/localization.h"
#include "screens/settings/settings_log.h"
#include "shell/app_state.h"
#include "shell/screen_slots.h"

#include <cmath>

Q_LOGGING_CATEGORY(lcScreensSettings, "tolvi.screens.settings")

namespace {
struct Section {
    const char* id;
    const char* title;
    const char* glyph;
};
// The ids here must match those tested in contentFor(); an id missing there would show General
// under its own title.
constexpr Section kSections[] = {
    {"general", QT_TRID_NOOP("General"), "gear"},
    {"profiles", QT_TRID_NOOP("Study profiles"), "person"},
    {"ai", QT_TRID_NOOP("AI providers"), "bolt"},
    {"data", QT_TRID_NOOP("Data"), "database"},
};

// Rounds halves away from zero.
double rounded(double x) { return std::round(x); }
} // namespace

void SettingsFrame::start() {
    // The first argument is the program's own name, so the search starts after it.
    if (context() && context()->arguments().mid(1).contains(QStringLiteral("--settings=ai"))) setSection(QStringLiteral("ai"));
}

void SettingsFrame::setSection(const QString& section) {
    if (section == m_section) return;
    const QString before = content();
    m_section = section;
    emit sectionChanged();
    if (content() != before) emit contentChanged();
}

void SettingsFrame::setAiTab(const QString& tab) {
    if (tab == m_aiTab) return;
    // Taken before the member changes, since content() is computed from it. Switching the tab
    // while General shows emits aiTabChanged alone, as the content stays "general".
    const QString before = content();
    m_aiTab = tab;
    emit aiTabChanged();
    if (content() != before) emit contentChanged();
}

QVariantList SettingsFrame::sections() {
    QVariantList out;
    for (const Section& s : kSections)
        out << QVariantMap{{QStringLiteral("id"), QLatin1String(s.id)},
                           {QStringLiteral("title"), localizedText(s.title)},
                           {QStringLiteral("glyph"), QLatin1String(s.glyph)}};
    return out;
}

QVariantList SettingsFrame::aiTabs() {
    return {QVariantMap{{QStringLiteral("id"), QStringLiteral("providers")},
                        {QStringLiteral("title"), localizedText("Providers")}},
            QVariantMap{{QStringLiteral("id"), QStringLiteral("routing")},
                        {QStringLiteral("title"), localizedText("Routing")}}};
}

QString SettingsFrame::title() const {
    for (const Section& s : kSections)
        if (m_section == QLatin1String(s.id)) return localizedText(s.title);
    return {};
}

QString SettingsFrame::contentFor(const QString& section, const QString& aiTab) {
    if (section == QLatin1String("profiles")) return section;
    if (section == QLatin1String("ai"))
        return aiTab == QLatin1String("routing") ? QStringLiteral("routing") : QStringLiteral("providers");
    if (section == QLatin1String("data")) return section;
    return QStringLiteral("general");
}

QSizeF SettingsFrame::cardSize(double windowWidth, double windowHeight, double scale) {
    // The base size applies at scale 1.15; at scale 1.0 the card is 817 × 574. In a window 900
    // wide and 700 high, the limits are 852 and 636.
    return {std::min(rounded(940 * scale / 1.15), windowWidth - 48),
            std::min(rounded(660 * scale / 1.15), windowHeight - 64)};
}

void SettingsFrame::close() {
    if (state()) state()->closeSheet(ScreenSlots::settings);
}
