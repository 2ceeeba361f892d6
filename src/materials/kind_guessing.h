#pragma once
// Guessing on this computer, without AI, what kind of material a course file
// is (from its name, its folders and the opening of its text) and which
// study language a set of material texts is written in.
//
// All three functions are pure and may be called from any thread.

#include "model/enums.h"

#include <QString>
#include <QStringList>

#include <optional>

// name: a file name with its extension, or one folder name when isFolder;
// text: the file's text, or empty.
MaterialKind matchMaterialKind(const QString& name, const QString& text, bool isFolder);

// folderPath: the file's folder relative to the dropped folder, components
// separated by "/"; empty for a file dropped by itself.
MaterialKind guessMaterialKind(const QString& fileName, const QString& text, const QString& folderPath);

// A code from studyLanguageCodes(), or nothing when the texts are too short
// or no language clearly dominates.
std::optional<QString> detectStudyLanguage(const QStringList& texts);
