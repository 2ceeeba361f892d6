// Import bench: the largest subject file the bounds allow, imported through
// the new-subject sheet's model into the large library.
//
//   import-bench [--runs N] [--scale S]
//
// The file has as many tests, topics, concepts, flashcards and documents as a
// subject file may bring (200, 1,000, 10,000, 50,000 and 500), with texts
// long enough to bring it to just under the 64 MB cap. Each run imports it
// as the sheet does (startImport: read, checked and written off the GUI
// thread, then taken in) into a fresh copy of the large library (scale 1 by
// default) and prints the time from the start to the subject shown, the
// GUI thread's longest stretch meanwhile (goal: under 50 ms), and the
// process's resident memory before and at its peak.
#include "gui_stretch.h"
#include "large_library.h"
#include "private_home.h"

#include "exchange/subject_file.h"
#include "model/model_context.h"
#include "model/subject.h"
#include "screens/subject/new_subject_model.h"
#include "shell/app_state.h"
#include "shell/screen_context.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

namespace {

qint64 statusKiB(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    return 0;
}

// The largest file the bounds allow: every count at its limit, texts filling it to under the byte cap.
QByteArray largestFile() {
    using namespace SubjectFile;
    const int conceptsPerTopic = int(kMaxConcepts / kMaxTopics), cardsPerConcept = int(kMaxCards / kMaxConcepts);
    const QString side(300, QLatin1Char('c')), point(100, QLatin1Char('p')), summary(1000, QLatin1Char('s'));
    QJsonArray exams, topics, docs;
    for (qsizetype e = 0; e < kMaxExams; ++e)
        exams.append(QJsonObject{{"title", QStringLiteral("Test %1").arg(e)}, {"date", "2026-06-19T07:00:00Z"},
                                 {"type", "written"}, {"weight", 1}, {"passRule", ""}, {"allowedAids", ""},
                                 {"isRetake", false}, {"durationMinutes", 120}});
    for (qsizetype t = 0; t < kMaxTopics; ++t) {
        QJsonArray concepts;
        for (int c = 0; c < conceptsPerTopic; ++c) {
            QJsonArray cards, points;
            for (int k = 0; k < cardsPerConcept; ++k) cards.append(QJsonObject{{"front", side}, {"back", side}});
            for (int k = 0; k < 5; ++k) points.append(point);
            concepts.append(QJsonObject{{"name", QStringLiteral("Concept %1.%2").arg(t).arg(c)}, {"keyPoints", points},
                                        {"cards", cards}, {"notes", ""}, {"priority", "auto"}});
        }
        topics.append(QJsonObject{{"name", QStringLiteral("Topic %1").arg(t)}, {"summary", summary},
                                  {"examWeight", 0.5}, {"concepts", concepts}});
    }
    QJsonObject file{{"format", "tolvi-study-subject/1"}, {"name", "Largest"}, {"language", "en"}, {"term", ""},
                     {"courseCode", ""}, {"gradeScaleMax", 10}, {"passGrade", 5.5}, {"exams", exams},
                     {"topics", topics}, {"docs", docs}};
    // The documents take what is left under the cap.
    const qsizetype rest = kMaxFileBytes - QJsonDocument(file).toJson(QJsonDocument::Compact).size() - 64 * 1024;
    const qsizetype perDoc = std::min<qsizetype>(kMaxDocumentCharacters, rest / kMaxDocs - 64);
    for (qsizetype d = 0; d < kMaxDocs; ++d)
        docs.append(QJsonObject{{"kind", "summary"}, {"title", QStringLiteral("Document %1").arg(d)},
                                {"markdown", QString(perDoc, QLatin1Char('m'))}});
    file[QStringLiteral("docs")] = docs;
    return QJsonDocument(file).toJson(QJsonDocument::Compact);
}

} // namespace

int main(int argc, char** argv) {
    bench::useUnixDispatcher();
    bench::PrivateHome home;
    QGuiApplication app(argc, argv);
    int runs = 3;
    double scale = 1.0;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs")) runs = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--scale")) scale = args[i + 1].toDouble();
    }
    QTemporaryDir dir;
    const QString filePath = dir.filePath(QStringLiteral("largest.tolvistudy.json"));
    {
        const QByteArray data = largestFile();
        QFile out(filePath);
        out.open(QIODevice::WriteOnly);
        out.write(data);
        std::printf("import-bench: a file of %.1f MB (cap %lld MB) into the large library at scale %g, %d runs\n",
                    data.size() / 1048576.0, static_cast<long long>(SubjectFile::kMaxFileBytes >> 20), scale, runs);
    }
    const bench::Library lib = bench::writeLibrary(dir.path(), scale);
    QList<double> times, stretches, peaks, before;
    bench::GuiStretch stretch;
    for (int run = 0; run < runs; ++run) {
        const QString storePath = dir.filePath(QStringLiteral("run-%1.store").arg(run));
        QFile::copy(lib.path, storePath);
        {
            auto store = ModelContext::open(storePath);
            AppState state;
            ScreenContext context(store.get(), &state, nullptr, {});
            NewSubjectModel sheet;
            sheet.startWith(&context);
            before << statusKiB("VmRSS:") / 1024.0;
            QEventLoop loop;
            qint64 made = 0;
            QObject::connect(&sheet, &NewSubjectModel::importFinished, &loop, [&](qint64 id) {
                made = id;
                loop.quit();
            });
            QElapsedTimer clock;
            clock.start();
            stretch.restart();
            sheet.startImport(QUrl::fromLocalFile(filePath));
            loop.exec();
            times << clock.elapsed() / 1e3;
            stretches << stretch.longest();
            const Subject* s = store->byID<Subject>(made);
            if (!s || s->topics().size() != SubjectFile::kMaxTopics) {
                std::fprintf(stderr, "run %d: the import failed: %s\n", run, qPrintable(sheet.error()));
                return 1;
            }
        }
        peaks << statusKiB("VmHWM:") / 1024.0;
    }
    bench::printSpread("start to subject shown (s)", times, "whole import");
    bench::printSpread("longest GUI-thread stretch", stretches, "goal: under 50 ms");
    bench::printSpread("resident memory before (MiB)", before, "the library open");
    bench::printSpread("peak resident memory (MiB)", peaks, "the process so far");
    return 0;
}
