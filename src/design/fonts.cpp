#include "fonts.h"

#include "design_log.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>

int registerFontsIn(const QString& folder) {
    int registered = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::NoSort);
    for (const QFileInfo& entry : entries) {
        const QString extension = entry.suffix().toLower();
        if (extension != QLatin1String("ttf") && extension != QLatin1String("otf") &&
            extension != QLatin1String("woff2"))
            continue;
        if (QFontDatabase::addApplicationFont(entry.filePath()) < 0) {
            qCWarning(lcDesign) << "Could not register the font file" << entry.filePath();
            continue;
        }
        ++registered;
    }
    return registered;
}

void registerBundledFonts() {
    if (registerFontsIn(QStringLiteral(":/Fonts")) == 0)
        qCWarning(lcDesign) << "No font registered from the program's resources; text falls back to the system font";
}

QString longDateLabel(const QDate& date, const QLocale& locale) {
    return locale.dayName(date.dayOfWeek(), QLocale::LongFormat) + QLatin1Char(' ') + locale.toString(date.day()) +
           QLatin1Char(' ') + locale.monthName(date.month(), QLocale::LongFormat);
}
