#pragma once
// The large library the benchmarks read: 20 subjects with 10 topics each,
// 20,000 concepts, 100,000 flashcards, 50,000 questions with 200,000 answers,
// 50,000 usage rows, 5,000 cached answers and 200 materials with their texts
// at scale 1, written with bare statements into a file whose schema the
// store created (foreign keys and indexes included).
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <sqlite3.h>

namespace bench {

// Runs `sql` or ends the process with SQLite's message.
void execOrDie(sqlite3* db, const char* sql);

// A prepared statement for the bare side.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    Stmt(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "sqlite: %s (%s)\n", sqlite3_errmsg(db), sql);
            std::exit(1);
        }
    }
    ~Stmt() { sqlite3_finalize(s); }
    Stmt& text(int i, const QByteArray& v) {
        sqlite3_bind_text(s, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& num(int i, qint64 v) {
        sqlite3_bind_int64(s, i, v);
        return *this;
    }
    Stmt& real(int i, double v) {
        sqlite3_bind_double(s, i, v);
        return *this;
    }
    void run() {
        sqlite3_step(s);
        sqlite3_reset(s);
    }
};

struct Library {
    QString path;
    QList<qint64> questionRows, conceptRows;
    QStringList cacheKeys;
};

// Writes the library at `scale` (a share of the sizes above) into `dir`.
Library writeLibrary(const QString& dir, double scale);

} // namespace bench
