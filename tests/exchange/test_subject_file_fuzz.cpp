// A short fuzzing run that needs no special compiler: the fuzzing entry is fed
// every subject-file fixture and a few thousand seeded mutations of them
// (flipped, cut, repeated and swapped bytes, and JSON tokens spliced in).
#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTest>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {
void feed(const QByteArray& b) { LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size())); }

QByteArray mutate(QByteArray b, QRandomGenerator& r) {
    static const QList<QByteArray> tokens{"null", "true", "-1", "0", "1e308", "-1e-308", "\"\"", "[]", "{}", "\"x\"",
                                          "\"9999-12-31T23:59:59-23:59\"", "\"0001-01-01T00:00:00+23:59\"",
                                          "9223372036854775807", "-9223372036854775808", "1.5", "\"\\u0000\"", ","};
    const int steps = 1 + r.bounded(4);
    for (int s = 0; s < steps && !b.isEmpty(); ++s) {
        const qsizetype at = r.bounded(b.size());
        switch (r.bounded(5)) {
        case 0: b[at] = char(r.bounded(256)); break;
        case 1: b.truncate(at); break;
        case 2: b.remove(at, 1 + r.bounded(16)); break;
        case 3: b.insert(at, b.mid(r.bounded(b.size()), 1 + r.bounded(64))); break;
        default: {
            // Replace a value after a colon with another token.
            const qsizetype colon = b.indexOf(':', at);
            if (colon < 0) break;
            qsizetype end = colon + 1;
            while (end < b.size() && b[end] != ',' && b[end] != '\n' && b[end] != '}') ++end;
            b.replace(colon + 1, end - colon - 1, " " + tokens[r.bounded(tokens.size())]);
        }
        }
    }
    return b;
}
} // namespace

class SubjectFileFuzzTest : public QObject {
    Q_OBJECT
private slots:
    void fixturesAndMutationsNeverBreakTheImport() {
        const QDir dir(QStringLiteral(TOLVI_TEST_FIXTURES "/exchange"));
        QList<QByteArray> seeds;
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            seeds << f.readAll();
        }
        QVERIFY(seeds.size() >= 3);
        for (const QByteArray& s : seeds) feed(s);
        QRandomGenerator r(20260619);
        for (int i = 0; i < 20000; ++i) feed(mutate(seeds[r.bounded(seeds.size())], r));
    }
};

QTEST_GUILESS_MAIN(SubjectFileFuzzTest)
#include "test_subject_file_fuzz.moc"
