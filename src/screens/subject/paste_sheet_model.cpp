/*
 * Turns the paste form into one stored material. add() takes typed text at once; without any, it
 * checks the link and starts a job that reads the page. Both routes meet in create(), and added()
 * is sent only when that returned a material. While the job held in m_reading runs, canAdd() is
 * false, so a second add() does nothing.
 */
#include "screens/subject/paste_sheet_model.h"

#include "materials/text_extraction.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/subject.h"
#include "screens/subject/material_texts.h"
#include "screens/subject/subject_log.h"

#include <QUrl>

// The id comes as a double, which holds whole numbers exactly up to 2^53.
void PasteSheetModel::setSubjectIDNumber(double id) {
    if (qint64(id) == m_subjectID) return;
    m_subjectID = qint64(id);
    emit changed();
}

void PasteSheetModel::setTitle(const QString& v) {
    if (v == m_title) return;
    m_title = v;
    emit changed();
}

void PasteSheetModel::setText(const QString& v) {
    if (v == m_text) return;
    m_text = v;
    emit changed();
}

void PasteSheetModel::setLink(const QString& v) {
    if (v == m_link) return;
    m_link = v;
    emit changed();
}

void PasteSheetModel::setKind(const QString& v) {
    // A text that names no kind is ignored without an error, and the former kind stays.
    if (v == m_kind || !parseEnum<MaterialKind>(v)) return;
    m_kind = v;
    emit changed();
}

void PasteSheetModel::setError(const QString& error) {
    m_error = error;
    emit changed();
}

QVariantList PasteSheetModel::kindChoices() { return MaterialTexts::kindChoices(); }

double PasteSheetModel::defaultWeight(const QString& kindRaw) { return defaultMaterialWeight(kindRaw); }

QString PasteSheetModel::nameFor(const QString& title, const QString& link) {
    if (!title.isEmpty()) return title;
    if (!link.isEmpty()) return link;
    return QStringLiteral("Pasted text");
}

QString PasteSheetModel::linkRefusal(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return localizedText("This link can't be read: write a web address that begins with http:// or https://.");
    if (!url.userInfo().isEmpty())
        return localizedText("This link can't be read: links with a user name or password aren't opened.");
    return {};
}

void PasteSheetModel::add() {
    if (!canAdd() || !store()) return;
    // Typed text wins over a link, which is then not read.
    if (!m_text.isEmpty()) {
        if (Material* m = create(m_text)) emit added(m->persistentID());
        return;
    }
    const QUrl url(m_link.trimmed(), QUrl::StrictMode);
    if (const QString refusal = linkRefusal(url); !refusal.isEmpty()) {
        qCInfo(lcScreensSubject) << "a pasted link was refused:" << refusal;
        return setError(refusal);
    }
    m_reading = Job::run([url](JobControl) -> QCoro::Task<QVariant> {
        auto reading = readWebPage(url);
        const QString text = co_await reading;
        co_return QVariant(text);
    }, this);
    connect(m_reading, &Job::finished, this, [this, job = m_reading.data()] {
        job->deleteLater();
        // Announced before the outcome is sorted out, because `reading` and canAdd depend on the
        // job in each case, a cancelled one included.
        emit changed();
        if (job->isCancelled()) return;
        if (!job->succeeded()) {
            qCWarning(lcScreensSubject) << "reading a web page failed:" << job->error();
            return setError(job->error());
        }
        const QString body = job->result().toString();
        if (body.trimmed().isEmpty()) return setError(localizedText("This page has no text that can be read."));
        if (Material* m = create(body)) emit added(m->persistentID());
    });
    emit changed();
}

Material* PasteSheetModel::create(const QString& body) {
    Subject* subject = store()->byID<Subject>(m_subjectID);
    // The subject may have been deleted while the page was being read; then nothing is made and no
    // error is shown.
    if (!subject || !subject->isInserted()) return nullptr;
    // The chosen kind counts only while the link is empty.
    const QString kind = m_link.isEmpty() ? m_kind : Enums::rawValue(MaterialKind::webPage);
    auto* m = store()->insert(new Material(nameFor(m_title, m_link)));
    m->setExtractedText(body);
    m->setKindRaw(kind);
    m->setKindDetectedAutomatically(false);
    m->setStatus(QStringLiteral("extracted"));
    m->setWeight(defaultWeight(kind));
    m->setSubject(subject);
    setError({});
    context()->saveNow();
    return m;
}

void PasteSheetModel::reset() {
    // Deleting the job also drops its finished connection, so a late page cannot add a material to
    // the emptied form. The subject id is kept.
    delete m_reading;
    m_title.clear();
    m_text.clear();
    m_link.clear();
    m_kind = QStringLiteral("ownNotes");
    m_error.clear();
    emit changed();
}
