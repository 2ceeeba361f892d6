/*
 * Runs the program in the test process with its own home folder, a set clock and a scripted AI
 * server, and lets a test act on it through key events or real desktop input. The constructor sets
 * the clock and the server's answers and prepares the first home; launch builds store, engine and
 * window over the current home, and quit saves and takes them down. Homes may change only while no
 * engine runs, as useHome moves the environment and settings paths of the whole process. The
 * clock's time is shared with the server, which dates the exam in its course answer by it.
 */
#include "journey.h"

#include "../ai/fake_http_server.h"
#include "../ai/memory_key_store.h"
#include "../materials/fixtures.h"
#include "../materials/samples.h"

#include "ai/router.h"
#include "app/app_shell.h"
#include "app/app_window.h"
#include "app/startup.h"
#include "model/clock.h"
#include "model/model_context.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QQuickItem>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {

// The course the server knows: one subject, two topics, three concepts with
// a card each; its test stands three weeks after the day of the setup.
QJsonObject courseAnswer(const QDateTime& now)
{
    const auto idea = [](const char* name, const char* point, const char* front, const char* back) {
        return QJsonObject{{"name", name},
                           {"keyPoints", QJsonArray{point}},
                           {"cards", QJsonArray{QJsonObject{{"front", front}, {"back", back}}}}};
    };
    const QJsonArray topics{
        QJsonObject{{"name", "Membranes"}, {"summary", ""}, {"examWeight", 0.6},
                    {"concepts", QJsonArray{idea("Osmosis", "Water moves across a membrane towards more solute",
                                                    "Where does water move in osmosis?", "Towards more solute"),
                                            idea("Diffusion", "Particles spread from high to low concentration",
                                                    "Diffusion goes from where to where?", "High to low concentration")}}},
        QJsonObject{{"name", "Energy"}, {"summary", ""}, {"examWeight", 0.4},
                    {"concepts", QJsonArray{idea("ATP", "The cell's energy currency",
                                                    "What carries energy in the cell?", "ATP")}}}};
    // Counted from the journey's clock at the moment of the request: asking again after
    // moveDays(7) gives an exam seven days later.
    const QJsonArray exams{QJsonObject{{"title", "Final exam"}, {"type", "written"},
                                       {"date", now.date().addDays(21).toString(Qt::ISODate)}, {"weight", 1},
                                       {"durationMinutes", 120}, {"allowedAids", ""}, {"passRule", ""},
                                       {"isRetake", false}}};
    // One object serves several requests: the responder sends it when the schema asks for topics,
    // exams or kind, so it holds the fields of them all.
    return {{"name", "Cell Biology"}, {"courseCode", "BIO1"}, {"language", "en"}, {"term", ""},
            {"gradeScaleMax", 10}, {"passGrade", 5.5}, {"summary", ""}, {"exams", exams},
            {"kind", "lectureNotes"}, {"topics", topics}};
}

// Questions in turn of three kinds (a choice, an open question, an order of
// steps) on the concepts the prompt names.
QJsonObject questionsAnswer(const QString& prompt)
{
    QJsonArray ids;
    // Exactly eight letters or digits in square brackets: "[a1B2c3D4]" is an id, "[12]" is not.
    static const QRegularExpression idPattern(QStringLiteral("\\[([0-9A-Za-z]{8})\\]"));
    for (auto it = idPattern.globalMatch(prompt); it.hasNext();) ids.append(it.next().captured(1));
    // Every question points to the first id in the prompt. first() must not be called on an empty
    // array, so a prompt without ids gets one empty string.
    const QJsonArray one{ids.isEmpty() ? QJsonValue(QString()) : ids.first()};
    // The answer repeats one of the options word for word; change both together.
    const QJsonObject choice{
        {"type", "multipleChoice"}, {"prompt", "In osmosis, water moves towards…"},
        {"options", QJsonArray{"more solute", "less solute", "the cell wall", "nowhere"}},
        {"answer", QJsonArray{"more solute"}}, {"scheme", QJsonArray{QJsonObject{{"criterion", "correct"}, {"points", 1}}}},
        {"explanation", "Water follows the solute."}, {"conceptIds", one}};
    // The two criteria are word for word those gradeAnswer awards, so a change to one needs the
    // same change in the other.
    const QJsonObject open{
        {"type", "open"}, {"prompt", "Explain what osmosis is."},
        {"options", QJsonArray{}}, {"answer", QJsonArray{"Water moving across a membrane towards more solute."}},
        {"scheme", QJsonArray{QJsonObject{{"criterion", "water crosses a membrane"}, {"points", 1}},
                              QJsonObject{{"criterion", "towards more solute"}, {"points", 1}}}},
        {"explanation", "Osmosis is the diffusion of water."}, {"conceptIds", one}};
    const QJsonObject ordering{
        {"type", "ordering"}, {"prompt", "Put the steps of osmosis in order."},
        {"options", QJsonArray{"Solute gathers on one side", "Water crosses the membrane", "The sides even out"}},
        {"answer", QJsonArray{"Solute gathers on one side", "Water crosses the membrane", "The sides even out"}},
        {"scheme", QJsonArray{QJsonObject{{"criterion", "order"}, {"points", 1}}}},
        {"explanation", "Water follows the solute until the sides even out."}, {"conceptIds", one}};
    static const QRegularExpression countPattern(QStringLiteral("Write (\\d+) exam questions"));
    // Without a match the captured text is empty and toInt gives 0, which becomes one question.
    const int count = qMax(1, countPattern.match(prompt).captured(1).toInt());
    QJsonArray questions;
    // A count of 5 gives choice, open, ordering, choice, open.
    for (int i = 0; i < count; ++i) questions.append(i % 3 == 0 ? choice : i % 3 == 1 ? open : ordering);
    return {{"questions", questions}};
}

// Every criterion of the scheme earns its points but the last one, half;
// in a batch, every answer alike.
QJsonObject gradeAnswer(bool batch)
{
    // Comes to 1.5 of 2 points whatever the student wrote, so a test can rely on the mark.
    const QJsonObject graded{
        {"awards", QJsonArray{QJsonObject{{"criterion", "water crosses a membrane"}, {"awarded", 1}, {"max", 1}, {"comment", "Right."}},
                              QJsonObject{{"criterion", "towards more solute"}, {"awarded", 0.5}, {"max", 1}, {"comment", "Say where to."}}}},
        {"mistakes", QJsonArray{"incomplete"}},
        {"feedback", "Name the direction: towards more solute."}};
    if (!batch) return graded;
    // A grade for each answer of a batch (numbers past its end are left out).
    QJsonArray results;
    for (int n = 1; n <= 8; ++n) {
        // A copy for each number; insert changes the copy and leaves `graded` as it was.
        QJsonObject result = graded;
        result.insert("n", n);
        results.append(result);
    }
    return {{"results", results}};
}

// The answer `text` as a chat completion, whole or (when the request asks
// for it) as one event stream.
FakeHttpServer::Reply chatReply(const FakeHttpServer::Request& request, const QString& text)
{
    // A request without a "stream" field reads as false and gets the whole reply.
    if (request.json().value("stream").toBool()) {
        const auto event = [](const QJsonObject& object) {
            // An event of the stream is one "data: " line closed by a blank line. The JSON has to
            // be compact, since a line break inside it would split the event.
            return "data: " + QJsonDocument(object).toJson(QJsonDocument::Compact) + "\n\n";
        };
        // The whole text goes in a single piece, so the client sees one delta and not a gradual
        // answer.
        const QByteArray delta = event(
            {{"choices", QJsonArray{QJsonObject{{"index", 0}, {"delta", QJsonObject{{"content", text}}}}}}});
        // The token counts follow in an event of their own with no choices, before the closing
        // [DONE]. They are the same as in the whole reply, so usage adds up alike with and without
        // streaming.
        const QByteArray usage = event({{"choices", QJsonArray{}},
                                        {"usage", QJsonObject{{"prompt_tokens", 120}, {"completion_tokens", 80}}}});
        return FakeHttpServer::Reply::eventStream(delta + usage + "data: [DONE]\n\n");
    }
    const QJsonObject message{{"role", "assistant"}, {"content", text}};
    return FakeHttpServer::Reply::json(
        {{"choices", QJsonArray{QJsonObject{{"index", 0}, {"message", message}, {"finish_reason", "stop"}}}},
         {"usage", QJsonObject{{"prompt_tokens", 120}, {"completion_tokens", 80}}}});
}

FakeHttpServer::Reply chatReply(const FakeHttpServer::Request& request, const QJsonObject& content)
{
    // A structured answer travels as text within the message, so the object is written out as a
    // string and the client parses it a second time.
    return chatReply(request, QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Compact)));
}

// Reads the last message of the request. Its content is either a string or a list of parts, whose
// texts are joined; a part without text, such as an image, adds nothing. A request without
// messages gives an empty string.
QString userMessage(const FakeHttpServer::Request& request)
{
    const QJsonArray messages = request.json().value("messages").toArray();
    const QJsonValue content = messages.isEmpty() ? QJsonValue() : messages.last().toObject().value("content");
    if (content.isString()) return content.toString();
    QString text;
    for (const QJsonValue& part : content.toArray()) text += part.toObject().value("text").toString();
    return text;
}

} // namespace

Journey::Journey(QObject* parent)
    : QObject(parent), m_keys(std::make_unique<ScopedMemoryKeyStore>()), m_server(std::make_unique<FakeHttpServer>())
{
    // Must come before useHome, which uses the organization name for a folder and opens settings
    // that are filed under the application's identity.
    Startup::setApplicationIdentity();
    setNow(QDateTime(QDate(2027, 2, 1), QTime(9, 0)));
    // The answers read m_key and m_now when a request comes in, so demandKey and a moved clock
    // count from the next request on.
    m_server->setResponder([this](const FakeHttpServer::Request& request) -> std::optional<FakeHttpServer::Reply> {
        // With no key demanded, requests pass with any Authorization header or none.
        if (!m_key.isEmpty() && request.header("Authorization") != "Bearer " + m_key)
            return FakeHttpServer::Reply::raw(401, R"({"error":{"message":"Incorrect API key provided"}})");
        // Any GET is taken as a request for the model list. The id is the one setUpConnection
        // saves.
        if (request.method == "GET")
            return FakeHttpServer::Reply::json({{"data", QJsonArray{QJsonObject{{"id", "journey-model"}}}}});
        const QJsonObject format = request.json().value("response_format").toObject();
        // A plain-text task (an explanation, a report): a few words on the course.
        if (format.isEmpty())
            return chatReply(request, QStringLiteral("Osmosis moves water across a membrane towards more solute."));
        // The names of the properties in the requested schema tell the tasks apart. The tests run
        // in order and the first match answers.
        const QJsonObject properties =
            format.value("json_schema").toObject().value("schema").toObject().value("properties").toObject();
        if (properties.contains("questions")) return chatReply(request, questionsAnswer(userMessage(request)));
        if (properties.contains("awards")) return chatReply(request, gradeAnswer(false));
        if (properties.contains("results")) return chatReply(request, gradeAnswer(true));
        if (properties.contains("covered"))
            return chatReply(request, QJsonObject{{"covered", QJsonArray{"Water moves across a membrane"}},
                                                  {"missed", QJsonArray{QJsonObject{{"point", "Towards more solute"},
                                                                                    {"explanation", "Say where the water goes."}}}},
                                                  {"wrong", QJsonArray{}},
                                                  {"score", 0.6}});
        if (properties.contains("topics") || properties.contains("exams") || properties.contains("kind"))
            return chatReply(request, courseAnswer(m_now));
        // A schema without a script gives a warning with its property names and a server error, so
        // a new kind of request shows up in the test's output and does not get an unrelated
        // answer.
        qWarning("journey: no scripted answer for a request with %s",
                 qPrintable(QStringList(properties.keys()).join(QLatin1Char(' '))));
        return FakeHttpServer::Reply::raw(500, R"({"error":{"message":"no scripted answer"}})");
    });
    useHome(1);
}

Journey::~Journey()
{
    // Quits while the clock is still fixed, so the last save happens in the journey's time. Only
    // then does the rest of the process get the real clock back.
    quit();
    Clock::setFixed(std::nullopt);
}

// With home 1, an empty `relative` gives ".../home1" and "notes" gives ".../home1/notes". Nothing
// is created here.
QString Journey::homePath(const QString& relative) const
{
    const QString home = m_root.filePath(QStringLiteral("home%1").arg(m_home));
    return relative.isEmpty() ? home : home + QLatin1Char('/') + relative;
}

QString Journey::storePath() const { return Startup::storePath(); }

void Journey::useHome(int n)
{
    // Checked in debug builds only: call quit before changing homes.
    Q_ASSERT(!m_engine);
    m_home = n;
    const QString home = homePath();
    const std::pair<const char*, QString> folders[] = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", home + QStringLiteral("/.config")},
        {"XDG_DATA_HOME", home + QStringLiteral("/.local/share")},
        {"XDG_CACHE_HOME", home + QStringLiteral("/.cache")},
        {"XDG_STATE_HOME", home + QStringLiteral("/.local/state")},
    };
    for (const auto& [name, path] : folders) {
        QDir().mkpath(path);
        // Changes the environment of the whole process, which programs started from it inherit
        // too.
        qputenv(name, QFile::encodeName(path));
    }
    // Preferences follow the home (the path is otherwise read once per process).
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, home + QStringLiteral("/.config"));
    QDir().mkpath(home + QStringLiteral("/.config/") + QCoreApplication::organizationName());
    // Comes after setPath, so the connection lands in this home's settings. It is written on every
    // switch, so going back to a home also restores a connection that forgetConnection had removed
    // there.
    setUpConnection();
    emit windowChanged();
}

// The student's AI connection as the settings save it: one OpenAI-compatible
// server, its address on this machine.
void Journey::setUpConnection()
{
    // A short-lived router, apart from AIRouter::shared(): it writes the settings and is gone at
    // the end of the function.
    AIRouter router(std::make_unique<QSettings>());
    // The model id has to match the one the server lists and the address is the fake server's own,
    // so requests stay on this machine.
    router.setProviders({ProviderConfig{QStringLiteral("journey"), ProviderKind::openAICompatible,
                                        QStringLiteral("Course server"), true, m_server->baseURL(QStringLiteral("/v1")),
                                        {ModelConfig{QStringLiteral("journey-model"), QStringLiteral("Journey model"), 9,
                                                     0, 0, false, 1, true}},
                                        {}}});
    router.saveProviders();
}

// Returns null when start-up ends with an exit code or the window does not load. The window
// belongs to the engine and lasts until quit or the next launch.
QQuickWindow* Journey::launch(const QStringList& switches)
{
    // Makes a second launch a restart: the running program is saved and closed, then opened again
    // over the same home.
    quit();
    const QStringList arguments = QStringList{QStringLiteral("tolvi-study")} + switches;
    // Made anew for each launch, so it reads from the home chosen last.
    QSettings userDefaults;
    Startup::Started started = Startup::start(arguments, userDefaults);
    if (started.exitCode) {
        qWarning("journey: start-up ended with %d", *started.exitCode);
        return nullptr;
    }
    // The store is kept in the member before the engine exists, because the window works on it for
    // as long as it is open.
    m_store = std::move(started.store);
    m_engine = std::make_unique<QQmlApplicationEngine>();
    if (!AppWindow::open(*m_engine, *m_store, arguments)) {
        qWarning("journey: the window did not load");
        // The store and the engine stay in place here until the next quit clears them.
        return nullptr;
    }
    m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().constFirst());
    // The size of the window on a large display (the offscreen screen is small).
    m_window->resize(AppWindow::kDefaultSize.toSize());
    emit windowChanged();
    return m_window;
}

void Journey::quit()
{
    // The engine is the sign of a running program, so a second quit does nothing and the
    // destructor may call it at any time.
    if (!m_engine) return;
    // Saves through the shell while the window still exists; the shell is reached by the window's
    // property and cannot be asked once the engine is gone.
    if (m_window)
        if (auto* shell = m_window->property("shell").value<AppShell*>()) shell->saveNow();
    // The order matters. The engine's objects use the store, so they go first. The shared router
    // outlives the run, so it has to let go of the store before the store is destroyed.
    m_engine.reset();
    AIRouter::shared().setContainer(nullptr);
    m_store.reset();
    m_window.clear();
    emit windowChanged();
}

// The program's time stands still between calls; a test moves it on by hand, which keeps due dates
// and the exam's distance predictable.
void Journey::setNow(const QDateTime& now)
{
    m_now = now;
    Clock::setFixed(now);
    emit nowChanged();
}

// Keeps the time of day: 9:00 stays 9:00. A negative number goes back.
void Journey::moveDays(int days) { setNow(m_now.addDays(days)); }

// 90 minutes become 5400 seconds, so a move may pass midnight into the next day.
void Journey::moveMinutes(int minutes) { setNow(m_now.addSecs(60 * minutes)); }


// Delivers the press and release straight to the window within the process, so no desktop focus is
// needed. Without a window it does nothing. The integers are the values of Qt::Key and
// Qt::KeyboardModifiers.
void Journey::key(int key, int modifiers)
{
    if (m_window) QTest::keyClick(m_window.data(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
}

void Journey::type(const QString& text)
{
    if (!m_window) return;
    // Sends each character as the event's text with key code 0: a text field takes it in, while a
    // handler that looks at the key code finds none.
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, m_window.data(), Qt::Key(0), c, Qt::NoModifier);
}

// Returns the number of files written, 4 or 5, so a test can compare it with what the program
// imports.
int Journey::writeCourseFolder(const QString& name)
{
    const QString folder = homePath(name);
    QDir().mkpath(folder);
    Fixtures::writePdf(folder + QStringLiteral("/week 1 membranes.pdf"),
                       {{{QStringLiteral("Osmosis and diffusion."),
                          QStringLiteral("Water moves across a membrane towards more solute.")}, false}});
    Fixtures::writePdf(folder + QStringLiteral("/scanned notes.pdf"),
                       {{{QStringLiteral("ATP is the energy"), QStringLiteral("currency of the cell")}, true}});
    // Word and PowerPoint files are zip packages with a content types part; a bare one stands
    // beside the single part that holds the text.
    const QString contentTypes = QStringLiteral("[Content_Types].xml");
    Fixtures::writeZip(folder + QStringLiteral("/summary.docx"),
                       {{contentTypes, "<Types/>"}, {QStringLiteral("word/document.xml"), Samples::kDocumentXml}});
    Fixtures::writeZip(folder + QStringLiteral("/lecture 2.pptx"),
                       {{contentTypes, "<Types/>"},
                        {QStringLiteral("ppt/slides/slide1.xml"),
                         Samples::slideXml("<a:p><a:r><a:t>Diffusion: from high to low concentration</a:t></a:r></a:p>")}});
    int files = 4;
    // The recording needs a speech program that may not be installed. It counts only when the
    // program was found and ended with 0; otherwise the folder has the four documents.
    const QString speaker = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    if (!speaker.isEmpty()
        && QProcess::execute(speaker, {QStringLiteral("-w"), folder + QStringLiteral("/week 2 recording.wav"),
                                       QStringLiteral("Osmosis moves water across a membrane.")}) == 0)
        ++files;
    return files;
}

int Journey::aiRequests() const
{
    int chats = 0;
    // Adds 1 for a POST and 0 for anything else, so fetching the model list does not count as a
    // chat.
    for (const auto& request : m_server->requests()) chats += request.method == "POST";
    return chats;
}

QString Journey::aiPrompt(int index) const
{
    int chats = 0;
    // `index` counts from 0 over the POST requests alone: after GET, POST, GET, POST, index 1 is
    // the last one. The counter moves only when the method matches, because && stops before it
    // otherwise. An index past the end gives an empty string.
    for (const auto& request : m_server->requests())
        if (request.method == "POST" && chats++ == index) return userMessage(request);
    return {};
}

QString Journey::aiServerURL() const { return m_server->baseURL(QStringLiteral("/v1")); }

// Kept as bytes to compare with the raw header. An empty key turns the check off again.
void Journey::demandKey(const QString& key) { m_key = key.toUtf8(); }

// Saves an empty list of providers into the current home's settings, the state of a student who
// has set up no AI.
void Journey::forgetConnection()
{
    AIRouter router(std::make_unique<QSettings>());
    router.setProviders({});
    router.saveProviders();
}

namespace {

// Sends input through the X display like a real mouse or keyboard, so it also reaches windows that
// are not part of the QML scene.
bool xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    // Also false when the tool is not installed. The wait blocks this thread for at most ten
    // seconds, and the window handles the input only once the event loop runs again.
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        qWarning("journey: xdotool %s failed (%s, exit %d): %s", qPrintable(arguments.join(QLatin1Char(' '))),
                 qPrintable(tool.errorString()), tool.exitCode(), tool.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Move and click go in one call, so nothing comes between them. Button 1 is the left one.
QStringList clickAt(QPoint point)
{
    return {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
            QStringLiteral("1")};
}

// The file chooser is a widget, not a QML item, so it is looked for among the application's
// top-level widgets. Hidden dialogs may still exist and are passed over; null means none is open.
QFileDialog* openChooser()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

} // namespace

bool Journey::click(QQuickItem* item)
{
    // An item outside a window has no position on the screen.
    if (!item || !item->window()) return false;
    // The middle of the item: for one of 200 by 40 the point (100, 20), turned into screen
    // coordinates. The click lands on whatever lies on top there, as a user's would.
    const QPointF middle = item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2));
    return xdotool(clickAt(middle.toPoint()));
}

// Keys separated by spaces are pressed one after the other, while a plus joins a chord: "ctrl+a
// Delete" is two presses, 40 ms apart.
bool Journey::press(const QString& keys)
{
    return xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
                   keys.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// Types into whatever has the keyboard focus, unlike type(), which sends to the program's window.
// The text is a single argument, so spaces and quotes need no escaping.
bool Journey::write(const QString& text)
{
    return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// Empty when no chooser is open, so a test can poll it to see one appear or close.
QString Journey::chooserTitle() const
{
    const QFileDialog* dialog = openChooser();
    return dialog ? dialog->windowTitle() : QString();
}
