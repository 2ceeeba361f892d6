#pragma once
// The program's own font files ("Outfit", built from the @fontsource/outfit
// package into the resources at build time) and the long date label.
#include <QDate>
#include <QLocale>
#include <QString>

// Registers, for this process, every file of the resource folder ":/Fonts"
// whose extension (in lower case) is ttf, otf or woff2. Call once at start-up,
// before the first window. Never fails: a file that does not register is
// logged and skipped.
void registerBundledFonts();

// The same for any folder; returns how many files registered (a missing
// folder registers none).
int registerFontsIn(const QString& folder);

// "Monday 15 December": weekday, day and month in the locale's words, always
// in that order.
QString longDateLabel(const QDate& date, const QLocale& locale = QLocale());
