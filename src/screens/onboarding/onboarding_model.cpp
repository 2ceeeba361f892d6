/*
 * Runs the first-run flow: start() restores the step and the subject, the footer rules decide what
 * the buttons do, and primary(), back() and skip() carry it out. Answers stay in members until the
 * connect or subject step is left, when they are written to the profile. Showing the last step at
 * phase 0 starts the setup job, which imports the files, has the AI work on them and ends at phase
 * 5, the review. The step and the subject's id also go to QSettings, so a relaunch can go on from
 * there.
 */
#include "screens/onboarding/onboarding_model.h"

#include "ai/router.h"
#include "ai/terminal.h"
#include "materials/import.h"
#include "model/app_settings.h"
#include "model/clock.h"
#include "model/errors.h"
#include "model/job.h"
#include "model/localization.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/study_profile.h"
#include "model/subject.h"
#include "model/user_text.h"
#include "screens/onboarding/connect_rows.h"
#include "screens/onboarding/exam_fields.h"
#include "screens/onboarding/onboarding_log.h"
#include "screens/onboarding/subject_files.h"
#include "shell/file_chooser.h"
#include "shell/interface_language.h"
#include "shell/screen_slots.h"
#include "study_ai/setup_run.h"

#include <QCoroFuture>
#include <QCoroTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>
#include <QtConcurrent>

Q_LOGGING_CATEGORY(lcScreensOnboarding, "tolvi.screens.onboarding")

using namespace OnboardingFooter;

namespace {
const QString kDemoSubject = QStringLiteral("Lineaire Algebra");
const QString kDemoFolder = QStringLiteral("/Lineaire Algebra 2026");

QDateTime inDays(int days) { return Clock::now().addDays(days); }

// Sets `field` to the case named `raw`; false when it names none or no change.
template <class E>
bool assignCase(E& field, const QString& raw) {
    const std::optional<E> value = parseEnum<E>(raw);
    if (!value || *value == field) return false;
    field = *value;
    return true;
}
} // namespace

// The date starts 28 days ahead, the same distance addStandInExam() uses when the student does not
// know the date.
OnboardingModel::OnboardingModel(QObject* parent) : ScreenModel(parent), m_examDate(inDays(28)) {
    m_answers.studyLanguage = InterfaceLanguage::defaultStudyLanguage(QLocale::system().uiLanguages());
}

OnboardingModel::~OnboardingModel() = default;

// Has to be called before start(), which reads the stored step at once and creates its own
// settings only when none were given.
void OnboardingModel::setUserDefaults(std::unique_ptr<QSettings> settings) { m_defaults = std::move(settings); }

void OnboardingModel::start() {
    if (!m_defaults)
        m_defaults = std::make_unique<QSettings>(QStringLiteral("Tolvi Study"), QStringLiteral("Tolvi Study"));
    if (!m_terminal) m_terminal = [](const QString& command) { Terminal::run(command); };
    m_step = m_defaults->value(QString::fromLatin1(kStepKey), 0).toInt();
    // A setup run that a relaunch broke off goes on with its subject.
    const qint64 remembered = m_defaults->value(QString::fromLatin1(kSubjectKey), 0).toLongLong();
    // An id whose subject is no longer in the store is ignored, and the setup run then makes a new
    // subject.
    if (remembered > 0 && store() && store()->byID<Subject>(remembered)) m_subjectID = remembered;
    if (AIRouter* router = context()->router()) {
        connect(router, &AIRouter::providersChanged, this, &OnboardingModel::providersChanged);
        connect(router, &AIRouter::statusesChanged, this, &OnboardingModel::providersChanged);
        connect(router, &AIRouter::lastDecisionChanged, this, &OnboardingModel::routerLineChanged);
    }
    // The settings open over the flow: the connect step asks the providers
    // again once they close, as the student may have added a key there.
    connect(state(), &AppState::sheetsChanged, this, [this] {
        const bool open = state()->isOpen(ScreenSlots::settings);
        // Only the change from open to closed on the connect step asks again; other sheet changes
        // just update the remembered state.
        if (m_settingsOpen && !open && m_step == kConnectStep) checkAgain();
        m_settingsOpen = open;
    });
    m_settingsOpen = state()->isOpen(ScreenSlots::settings);
    // The footer is computed from the step, the phase, the providers and the subject answers, so
    // each of their signals has to be passed on for the buttons to follow.
    connect(this, &OnboardingModel::providersChanged, this, &OnboardingModel::footerChanged);
    connect(this, &OnboardingModel::subjectAnswersChanged, this, &OnboardingModel::footerChanged);
    connect(this, &OnboardingModel::filesChanged, this, &OnboardingModel::footerChanged);
    connect(this, &OnboardingModel::setupChanged, this, &OnboardingModel::footerChanged);
    connect(this, &OnboardingModel::stepChanged, this, &OnboardingModel::footerChanged);
    // Comes before stepShown(): the jump sets the done phase together with the last step, and at
    // phase 0 that step would start a setup run.
    jumpToDemoReview();
    emit stepChanged();
    stepShown();
}

// ---- the frame ----

QString OnboardingModel::counter() const {
    // Steps count from 0, so step 0 shows as "1 of 7".
    return localizedText("%1 of %2").arg(m_step + 1).arg(kLastStep + 1);
}

Footer OnboardingModel::footer() const { return footerFor(m_step, m_phase, aiReady(), canSetUp()); }

QString OnboardingModel::firstSessionLine() const {
    if (!footer().firstSessionLine || !store()) return {};
    return localizedText("First session: %1 min, starting with what you already know")
        .arg(store()->activeProfile()->focusMinutes());
}

QString OnboardingModel::primaryTitle() const { return localizedText(footer().title); }

// The step is stored before anyone is told, so a relaunch returns to it. Setting the current step
// again does nothing and does not repeat the work of stepShown().
void OnboardingModel::setStep(int step) {
    if (step == m_step) return;
    m_step = step;
    m_defaults->setValue(QString::fromLatin1(kStepKey), step);
    emit stepChanged();
    stepShown();
}

// Runs after each change of step and once at start, which is how a relaunch on the last step picks
// the setup up again. The phase test keeps a setup that has already moved on from being started
// twice.
void OnboardingModel::stepShown() {
    if (m_step == kConnectStep) checkAgain();
    if (m_step > kSubjectStep && m_phase == 0) startSetup();
}

void OnboardingModel::primary() {
    const Footer f = footer();
    // Checked here as well as in the button, so a call that arrives by another way cannot skip a
    // disabled step.
    if (!f.enabled) return;
    switch (f.action) {
    case Action::none: return;
    case Action::next: return setStep(m_step + 1);
    case Action::leaveConnect:
        // When the answers could not be saved, the flow stays on this step.
        if (applyProfileAnswers()) setStep(kSubjectStep);
        return;
    case Action::setUp:
        if (!applyProfileAnswers()) return;
        // The phase is reset first because setStep() leads to stepShown(), which starts the setup
        // only at phase 0.
        setPhase(0);
        setStep(kLastStep);
        return;
    case Action::finish: return finishOnboarding(true);
    }
}

void OnboardingModel::back() {
    if (!footer().back) return;
    // Leaving the review also has to reset the phase, which a plain step back would not do.
    if (m_step == kLastStep) return backToSubjectStep();
    setStep(m_step - 1);
}

void OnboardingModel::skip() {
    if (footer().skip) finishOnboarding(false);
}

void OnboardingModel::backToSubjectStep() {
    setStep(kSubjectStep);
    setPhase(0);
}

// Closes the flow in a fixed order: save the changes, save the finished flag, clear the remembered
// subject and step, then navigate. A failed save returns before anything is cleared, so the
// student can try again from the same place.
void OnboardingModel::finishOnboarding(bool withSubject) {
    if (!store()) return;
    // Everything the flow changed is stored first; the flow closes only once
    // the finished flag itself is stored too.
    if (!save()) return;
    AppSettings* settings = store()->currentSettings();
    settings->setOnboarded(true);
    if (!save()) {
        // Taken back so that the settings in memory do not claim a finished flow that was never
        // stored.
        settings->setOnboarded(false);
        return;
    }
    Subject* chosen = withSubject ? subject() : nullptr;
    const qint64 id = chosen ? chosen->persistentID() : 0;
    // Forgotten so that a later run of the flow does not pick up this subject.
    m_defaults->remove(QString::fromLatin1(kSubjectKey));
    setStep(0);
    // The subject opens when there is one. After "skip", or when the record is gone, the Today
    // page shows instead.
    if (id > 0) state()->openSubject(id);
    else state()->go(RoutePage::Today);
    emit finished();
}

// Needs both switches and an existing demo subject; otherwise the normal start goes on unchanged.
// The first argument is the program's own name and is dropped.
void OnboardingModel::jumpToDemoReview() {
    const QStringList args = context()->arguments().mid(1);
    if (!args.contains(QLatin1String("--demo")) || !args.contains(QLatin1String("--review")) || !store()) return;
    Subject* demo = store()->first<Subject>([](const Subject& s) { return s.name() == kDemoSubject; });
    if (!demo) return;
    m_subjectID = demo->persistentID();
    m_urls = {QUrl::fromLocalFile(kDemoFolder)};
    m_phase = kDonePhase;
    // Shown, not stored: a demo launch leaves the student's own flow where it was.
    m_step = kLastStep;
    emit filesChanged();
    emit setupChanged();
}

bool OnboardingModel::save() { return context()->saveNow(); }

// ---- the study questions ----

void OnboardingModel::setStudyLanguage(const QString& code) {
    if (code == m_answers.studyLanguage) return;
    m_answers.studyLanguage = code;
    emit answersChanged();
}

QString OnboardingModel::order() const { return Enums::rawValue(m_answers.order); }
void OnboardingModel::setOrder(const QString& raw) {
    if (assignCase(m_answers.order, raw)) emit answersChanged();
}

// The answers are kept as a set, so the list is built by going through the block types in declared
// order and does not depend on the order of clicking.
QStringList OnboardingModel::favourites() const {
    QStringList out;
    for (BlockType type : allCases<BlockType>())
        if (m_answers.favourites.contains(Enums::rawValue(type))) out << Enums::rawValue(type);
    return out;
}

QStringList OnboardingModel::extras() const {
    QStringList out(m_answers.extras.cbegin(), m_answers.extras.cend());
    // A set has no fixed order; sorting keeps the list the same from one read to the next.
    out.sort();
    return out;
}

void OnboardingModel::toggleFavourite(const QString& raw) {
    if (!parseEnum<BlockType>(raw)) return;
    // remove() reports whether the value was there: if it was, it is now off, and if not, it is
    // switched on.
    if (!m_answers.favourites.remove(raw)) m_answers.favourites.insert(raw);
    emit answersChanged();
}

void OnboardingModel::toggleExtra(const QString& value) {
    if (!m_answers.extras.remove(value)) m_answers.extras.insert(value);
    emit answersChanged();
}

QString OnboardingModel::depth() const { return Enums::rawValue(m_answers.depth); }
void OnboardingModel::setDepth(const QString& raw) {
    if (assignCase(m_answers.depth, raw)) emit answersChanged();
}

QString OnboardingModel::tone() const { return Enums::rawValue(m_answers.tone); }
void OnboardingModel::setTone(const QString& raw) {
    if (assignCase(m_answers.tone, raw)) emit answersChanged();
}

void OnboardingModel::setRhythm(const QString& rhythm) {
    if (rhythm == m_answers.rhythm) return;
    m_answers.rhythm = rhythm;
    emit answersChanged();
}

QString OnboardingModel::strictness() const { return Enums::rawValue(m_answers.strictness); }
void OnboardingModel::setStrictness(const QString& raw) {
    if (assignCase(m_answers.strictness, raw)) emit answersChanged();
}

QVariantList OnboardingModel::learningOrderOptions() const { return ProfileQuestions::learningOrderOptions(); }
QVariantList OnboardingModel::favouriteOptions() const { return ProfileQuestions::favouriteOptions(); }
QVariantList OnboardingModel::extrasOptions() const { return ProfileQuestions::extrasOptions(); }
QVariantList OnboardingModel::depthOptions() const { return ProfileQuestions::depthOptions(); }
QVariantList OnboardingModel::toneOptions() const { return ProfileQuestions::toneOptions(); }
QVariantList OnboardingModel::rhythmOptions() const { return ProfileQuestions::rhythmOptions(); }
QVariantList OnboardingModel::strictnessOptions() const { return ProfileQuestions::strictnessOptions(); }

// The result tells primary() whether it may move on. The footer signal goes out even after a
// failed save, since the profile in memory may have changed.
bool OnboardingModel::applyProfileAnswers() {
    if (!store()) return false;
    ProfileQuestions::applyProfileAnswers(*store(), m_answers);
    const bool saved = save();
    emit footerChanged(); // the first-session line reads the profile
    return saved;
}

// ---- connect an AI ----

QVariantList OnboardingModel::providerRows() const {
    QVariantList out;
    const AIRouter* router = context() ? context()->router() : nullptr;
    if (!router) return out;
    // The rows carry the action in English, and it is translated here, at the point where it goes
    // to the view.
    for (const ConnectRows::Row& row : ConnectRows::rows(router->providers(), router->statuses()))
        out.append(QVariantMap{{QStringLiteral("id"), row.id},
                               {QStringLiteral("name"), shownName(row.name)},
                               {QStringLiteral("ready"), row.ready},
                               {QStringLiteral("detail"), row.detail},
                               {QStringLiteral("action"), row.action.isEmpty() ? QString() : localizedText(row.action)},
                               {QStringLiteral("command"), row.command}});
    return out;
}

bool OnboardingModel::aiReady() const {
    const AIRouter* router = context() ? context()->router() : nullptr;
    return router && ConnectRows::aiReady(router->providers(), router->statuses());
}

void OnboardingModel::checkAgain() {
    if (AIRouter* router = context()->router()) router->refresh();
}

// Switches the provider on before its command runs, because aiReady() counts enabled providers
// only and a login would otherwise have no effect on the flow. An unknown id changes nothing in
// the list. The command still runs then, and also when the list could not be saved.
void OnboardingModel::runInTerminal(const QString& command, const QString& providerID) {
    if (AIRouter* router = context()->router()) {
        QList<ProviderConfig> providers = router->providers();
        const auto it = std::find_if(providers.begin(), providers.end(),
                                     [&](const ProviderConfig& p) { return p.id == providerID; });
        if (it != providers.end()) {
            it->enabled = true;
            // The search worked on a copy, so the change takes effect only once the list is handed
            // back.
            router->setProviders(providers);
            if (!router->saveProviders())
                context()->showToast(localizedText("The provider list couldn't be saved."));
        }
    }
    // A terminal that fails to start is reported in a toast and the flow stays usable.
    try {
        m_terminal(command);
    } catch (const std::exception& e) {
        const QString message = userMessage(e);
        qCWarning(lcScreensOnboarding) << "the terminal did not start:" << message;
        context()->showToast(message);
    }
}

// ---- the first subject ----

void OnboardingModel::setSubjectName(const QString& name) {
    if (name == m_subjectName) return;
    m_subjectName = name;
    emit subjectAnswersChanged();
    // On the other steps the title is not on show, so the extra signal is left out.
    if (m_step == kLastStep) emit setupChanged(); // the title names it
}

void OnboardingModel::setKnowsDate(bool knows) {
    if (knows == m_knowsDate) return;
    m_knowsDate = knows;
    emit subjectAnswersChanged();
}

void OnboardingModel::setExamDate(const QDateTime& date) {
    // Invalid dates are refused, so moveExamDate() can count on a valid date to start from.
    if (!date.isValid() || date == m_examDate) return;
    m_examDate = date;
    emit subjectAnswersChanged();
}

QString OnboardingModel::examDateLabel() const { return ExamFields::dateLabel(m_examDate); }

void OnboardingModel::moveExamDate(int days) { setExamDate(m_examDate.addDays(days)); }

void OnboardingModel::setPasted(const QString& text) {
    if (text == m_pasted) return;
    m_pasted = text;
    emit subjectAnswersChanged();
}

// One of the three is enough. Pasted text made of blanks does not count, in line with
// addPastedText(), which adds nothing for it.
bool OnboardingModel::canSetUp() const {
    return !m_urls.isEmpty() || !m_pasted.trimmed().isEmpty() || !m_subjectName.isEmpty();
}

// Addresses that are not local files are dropped. The signal goes out before the walk starts, so
// the new names show at once and the file count follows when findFiles() is done.
void OnboardingModel::addDroppedUrls(const QList<QUrl>& urls) {
    QList<QUrl> local;
    // One spelling per item: "Course/" and "Course" are the same folder.
    for (const QUrl& url : urls)
        if (url.isLocalFile()) local.append(QUrl::fromLocalFile(QDir::cleanPath(url.toLocalFile())));
    m_urls = SubjectFiles::addUnique(m_urls, local);
    emit filesChanged();
    findFiles(m_urls, ++m_findGeneration);
}

void OnboardingModel::chooseFiles(int kind) {
    FileChooser::instance()->choose({FileChooser::Kind(kind), localizedText("Choose course files"), {},
                                     importableNameFilters(), {}, {}},
                                    this, [this](const QList<QUrl>& urls) { addDroppedUrls(urls); });
}

// Each walk carries the number it was started with. If a second drop raises the counter from 1 to
// 2 while walk 1 is still going, walk 1 finds 1 != 2 at its end and its result is thrown away.
QCoro::Task<void> OnboardingModel::findFiles(QList<QUrl> urls, int generation) {
    QPointer<OnboardingModel> self(this);
    // Walking a big folder takes a while: it runs on the thread pool, and
    // only the walk of the newest list of items is kept.
    auto walking = QtConcurrent::run([urls] {
        const QList<FileEntry> files = expandFolders(urls);
        return std::pair{files, SubjectFiles::kindTags(SubjectFiles::groupByKind(files))};
    });
    const auto found = co_await walking;
    // The order matters: once the model is gone, its counter must not be read.
    if (!self || generation != m_findGeneration) co_return;
    m_files = found.first;
    m_kindTags = found.second;
    m_foundGeneration = generation;
    emit filesChanged();
}

void OnboardingModel::clearFiles() {
    m_urls.clear();
    m_files.clear();
    m_kindTags.clear();
    // Raising the counter makes a walk still under way drop its result, which would otherwise
    // bring the cleared files back. Marking the new number as found means no walk is waited for.
    m_foundGeneration = ++m_findGeneration;
    emit filesChanged();
}

QStringList OnboardingModel::itemNames() const {
    QStringList out;
    for (const QUrl& url : m_urls) out << shownFileName(QFileInfo(url.toLocalFile()).fileName());
    return out;
}

QString OnboardingModel::fileCountText() const { return localizedText("%n files", m_files.size()); }

// ---- the setup run ----

Subject* OnboardingModel::subject() const {
    // Looked up by id at each call instead of keeping a pointer, so a subject deleted in the
    // meantime gives null.
    return m_subjectID > 0 && store() ? store()->byID<Subject>(m_subjectID) : nullptr;
}

// The typed name goes first, then the stored subject's name, which is what remains after a
// relaunch.
QString OnboardingModel::setupTitle() const {
    QString name = m_subjectName;
    if (name.isEmpty())
        if (const Subject* s = subject()) name = s->name();
    return name.isEmpty() ? localizedText("Setting up your subject") : localizedText("Setting up %1").arg(shownName(name));
}

QString OnboardingModel::routerLine() const {
    const AIRouter* router = context() ? context()->router() : nullptr;
    return router ? router->lastDecision() : QString();
}

QString OnboardingModel::reviewFolder() const {
    return m_urls.isEmpty() ? QString() : QFileInfo(m_urls.first().toLocalFile()).fileName();
}

bool OnboardingModel::setupRunning() const { return m_setup && m_setup->isRunning(); }

void OnboardingModel::setPhase(int phase) {
    if (phase == m_phase) return;
    m_phase = phase;
    emit setupChanged();
}

void OnboardingModel::setDetail(const QString& detail) {
    if (detail == m_detail) return;
    m_detail = detail;
    emit setupChanged();
}

void OnboardingModel::setError(const QString& error) {
    if (error == m_error) return;
    m_error = error;
    emit setupChanged();
}

// Gives text such as "3 / 12 · notes.pdf".
QString OnboardingModel::importProgressText(int number, int total, const QString& fileName) {
    return QStringLiteral("%1 / %2 · %3").arg(number).arg(total).arg(shownFileName(fileName));
}

QString OnboardingModel::mapProgressText(qsizetype part, qsizetype parts) {
    return localizedText("part") + QStringLiteral(" %1 / %2").arg(part).arg(parts);
}

void OnboardingModel::startSetup(bool askStatuses) {
    // One run at a time: a second call while a job is running is ignored.
    if (setupRunning() || !store()) return;
    m_setup = Job::run([this, askStatuses](JobControl control) { return runSetup(std::move(control), askStatuses); },
                       this);
}

// The phase is left where the failed run stopped, and runSetup() goes on from there. After an
// error in phase 3, for example, the files are not imported again.
void OnboardingModel::retrySetup() {
    if (m_error.isEmpty()) return;
    // A retry goes by what the providers answer now: a local server started
    // or a key saved since the last check is used.
    startSetup(true);
}

// Stops the run and goes straight to the review, clearing the error and progress lines so that
// neither is left over there.
void OnboardingModel::skipSetup() {
    if (m_setup) m_setup->cancel();
    setError({});
    setDetail({});
    setPhase(kDonePhase);
}

void OnboardingModel::rememberSubject(qint64 id) {
    m_subjectID = id;
    m_defaults->setValue(QString::fromLatin1(kSubjectKey), id);
}

// Gives the run its subject: the remembered one if it still exists, otherwise a new one that is
// inserted, saved and then remembered. Null means the save failed; the error is already set by
// then, so the caller just ends the run.
Subject* OnboardingModel::subjectForRun() {
    if (Subject* s = subject()) return s;
    auto* made = new Subject(m_subjectName.isEmpty() ? localizedText("New subject") : m_subjectName);
    made->setColorHex(QStringLiteral("#FFD23F"));
    store()->insert(made);
    // Stored at once, so a relaunch during the run goes on with this subject.
    if (!saveOrFail()) return nullptr;
    rememberSubject(made->persistentID());
    emit setupChanged();
    return made;
}

// Unlike save(), this puts the reason in the setup's error line. That matters because retrySetup()
// acts only while an error is set.
bool OnboardingModel::saveOrFail() {
    QString reason;
    if (store()->trySave(&reason)) return true;
    qCWarning(lcScreensOnboarding) << "saving during the setup failed:" << reason;
    setError(localizedText("Couldn't save your changes: ")
             + (reason.isEmpty() ? localizedText("unknown error") : reason));
    return false;
}

void OnboardingModel::addPastedText(Subject& subject) {
    const QString text = m_pasted.trimmed();
    if (text.isEmpty()) return;
    // Set up again after "Back": the pasted text is one material, brought up to date.
    if (m_pastedMaterialID > 0)
        if (Material* earlier = store()->byID<Material>(m_pastedMaterialID); earlier && earlier->subject() == &subject) {
            // Unchanged text is left alone, so the material keeps the status it has reached.
            if (earlier->extractedText() != text) {
                earlier->setExtractedText(text);
                earlier->setStatus(QStringLiteral("extracted"));
            }
            return;
        }
    auto* material = new Material(localizedText("Pasted text"));
    material->setExtractedText(text);
    material->setKindRaw(QStringLiteral("ownNotes"));
    // The kind is set by hand here, so it is not marked as detected.
    material->setKindDetectedAutomatically(false);
    material->setStatus(QStringLiteral("extracted"));
    material->setWeight(0.7);
    store()->insert(material);
    material->setSubject(&subject);
    m_pastedMaterialID = material->persistentID();
}

// Makes sure the subject has at least one exam. A subject that already has one is left as it is,
// so repeated runs do not pile up exams.
void OnboardingModel::addStandInExam(Subject& subject) {
    if (!subject.exams().isEmpty()) return;
    auto* exam = new Exam(localizedText("Exam"), m_knowsDate ? m_examDate : inDays(28));
    // The assumed date, 28 days ahead, is stored as unconfirmed; only a date the student knows
    // counts as confirmed.
    exam->setDateConfirmed(m_knowsDate);
    store()->insert(exam);
    exam->setSubject(&subject);
    m_standInExamID = exam->persistentID();
}

// The setup run, resumable by phase: 1 imports, 2 and 3 are the AI's steps, 4 saves, and 5 shows
// the review. Steps below the current phase are passed over, which is what lets a retry continue.
// The model may be destroyed during any wait, so the guarded pointer is tested before members are
// used again.
QCoro::Task<QVariant> OnboardingModel::runSetup(JobControl control, bool askStatuses) {
    QPointer<OnboardingModel> self(this);
    ModelContext* ctx = store();
    setError({});
    if (AIRouter* router = askStatuses && context() ? context()->router() : nullptr) {
        // Done only on a retry. It is waited for so that the readiness read further down uses the
        // new answers.
        co_await router->refreshStatuses();
        if (!self || control.isCancelled()) co_return {};
    }
    Subject* subject = subjectForRun();
    if (!subject) co_return {};
    const qint64 subjectID = subject->persistentID();
    // Records are looked up again after every wait: the store may have changed.
    const auto current = [self, ctx, subjectID]() -> Subject* {
        return self && ctx ? ctx->byID<Subject>(subjectID) : nullptr;
    };

    if (m_phase <= 1) {
        setPhase(1);
        setDetail({});
        const auto progress = [self](int number, int total, const QString& name) {
            if (self) self->setDetail(importProgressText(number, total, name));
        };
        // Named, not a temporary inside co_await: GCC 12 destroys such temporaries twice.
        auto importing = importMaterials(m_urls, *subject, *ctx, progress, control.token());
        co_await importing;
        // The import was a wait, so the old pointer is replaced by a fresh lookup, and the run
        // ends if the subject or the model is gone.
        if (!(subject = current())) co_return {};
        addPastedText(*subject);
        if (!saveOrFail()) co_return {};
    }

    // Read after the import, so a provider that became ready meanwhile is used.
    const bool ready = aiReady();
    // The AI's setup step needs a ready provider and at least one material, and is not repeated
    // once phase 3 has been reached.
    const bool askSetup = m_phase < 3 && ready && !subject->materials().isEmpty();
    if (m_phase < 3 && !askSetup) {
        setPhase(2);
        setDetail({});
        addStandInExam(*subject);
    }
    if (ready && m_phase <= 3) {
        StudyAI::SetupRun run;
        run.subjectID = subjectID;
        // False when the run resumes at phase 3 or the subject has no materials; the AI run is
        // still started then, without its setup step.
        run.setUp = askSetup;
        // A subject that already has a name of the student's (typed before a
        // relaunch) keeps it; only a "New subject" takes the course's name.
        run.name = !m_subjectName.isEmpty() || subject->name() == localizedText("New subject") ? m_subjectName
                                                                                                : subject->name();
        run.firstTestDate = m_knowsDate ? std::optional(m_examDate) : std::nullopt;
        run.standInExamID = m_standInExamID;
        StudyAI::SetupHooks hooks;
        // The hooks can be called while the AI run is going on, after the model has been
        // destroyed, so each one tests the guarded pointer first.
        hooks.step = [self](StudyAI::SetupStep step) {
            if (!self) return;
            self->setPhase(step == StudyAI::SetupStep::setUp ? 2 : 3);
            self->setDetail({});
        };
        hooks.mapProgress = [self](qsizetype part, qsizetype parts) {
            if (self) self->setDetail(mapProgressText(part, parts));
        };
        try {
            auto running = StudyAI::runSetup(*ctx, run, hooks, control.token());
            if (!co_await running || !self) co_return {};
        } catch (const CancelledError&) {
            // Cancelling is the student's own choice and shows no error; skipSetup() has already
            // moved to the review.
            co_return {};
        } catch (const std::exception& e) {
            // The phase stays as it is, so a retry starts again at the step that failed.
            if (self) self->setError(userMessage(e));
            co_return {};
        }
        if (m_standInExamID > 0 && !ctx->byID<Exam>(m_standInExamID)) m_standInExamID = 0;
    } else if (m_phase <= 3) {
        // With no AI ready, the phase still passes through 3 so that the progress moves in the
        // same order, though no work is done.
        setPhase(3);
        setDetail({});
    }

    setPhase(4);
    setDetail({});
    if (!saveOrFail()) co_return {};
    // Keeps phase 4 on screen for a moment before the review. A pause of zero skips the timer
    // altogether.
    if (m_finalPause.count() > 0) {
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(m_finalPause);
        co_await pause;
        if (!self) co_return {};
    }
    setPhase(kDonePhase);
    co_return {};
}
