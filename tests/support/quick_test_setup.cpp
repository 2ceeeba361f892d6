/*
 * Registers the fonts once the application exists, and the import path once the engine does.
 */
#include "quick_test_setup.h"

#include "design/fonts.h"

#include <QQmlEngine>

void QuickTestSetup::applicationAvailable() { registerBundledFonts(); }

void QuickTestSetup::qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral(TOLVI_QML_IMPORT_DIR));
}
