/*
 * Turns a document's title and Markdown into a proposed file name, a saved file or clipboard text,
 * with a toast as feedback. The dialog path gathers folder and name first, then hands the chosen
 * URL to the same save routine that callers can use directly with a URL of their own.
 */
#include "screens/subject/document_files.h"

#include "model/localization.h"
#include "model/private_files.h"
#include "screens/subject/subject_log.h"
#include "shell/file_chooser.h"
#include "shell/screen_context.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

namespace DocumentFiles {

// " Week 1/2 " becomes "Week 1-2.md"; a title of blanks only becomes the localized "Document" plus
// ".md".
QString markdownFileName(const QString& title) {
    QString name = title.trimmed();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return (name.isEmpty() ? localizedText("Document") : name) + QStringLiteral(".md");
}

QString saveFolder() {
    // The location can be empty, and QDir("") means the current folder, so emptiness is tested
    // before existence.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

bool saveMarkdown(ScreenContext* context, const QString& markdown, const QUrl& file) {
    // A URL that is not a local file returns false with neither toast nor log entry.
    if (!file.isLocalFile()) return false;
    try {
        replaceFile(file.toLocalFile(), markdown.toUtf8(), localizedText("Couldn't save the file"),
                    MissingFolder::fail);
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        qCWarning(lcScreensSubject) << "saving a document failed:" << message;
        context->showToast(message);
        return false;
    }
    context->showToast(QStringLiteral("Saved"));
    return true;
}

void saveMarkdownWithDialog(ScreenContext* context, const QString& title, const QString& markdown) {
    // The callback holds its own copy of the Markdown, so what is written is the text as it was
    // when the dialog opened.
    FileChooser::instance()->choose({FileChooser::SaveFile, localizedText("Save as Markdown"), {},
                                     {localizedText("Markdown (*.md)")}, saveFolder(), markdownFileName(title)},
                                    context, [context, markdown](const QList<QUrl>& urls) {
                                        saveMarkdown(context, markdown, urls.first());
                                    });
}

void copyMarkdown(ScreenContext* context, const QString& markdown) {
    QGuiApplication::clipboard()->setText(markdown);
    context->showToast(QStringLiteral("Copied"));
}

} // namespace DocumentFiles
