#pragma once
// The block and question views' log category ("tolvi.screens.blocks").
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScreensBlocks)
