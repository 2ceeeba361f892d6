#pragma once
// Copying and saving a study document's Markdown, shared by the Library's
// viewer and a subject's documents.
#include <QString>
#include <QUrl>

class ScreenContext;

namespace DocumentFiles {
// The file name a save dialog proposes: the title with ".md" ("/" made "-").
QString markdownFileName(const QString& title);
// Where the save dialogs start: the documents folder, else the home folder.
QString saveFolder();
// Writes the text to `file` in UTF-8, in one step (an earlier file stays whole
// when it fails). Says "Saved" once written, else why not (toast and log).
bool saveMarkdown(ScreenContext* context, const QString& markdown, const QUrl& file);
// Asks where to save (starting in saveFolder() with markdownFileName(title)), then saves.
void saveMarkdownWithDialog(ScreenContext* context, const QString& title, const QString& markdown);
// Puts the text on the clipboard and says "Copied".
void copyMarkdown(ScreenContext* context, const QString& markdown);
} // namespace DocumentFiles
