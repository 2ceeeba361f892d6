// Reads one course file as the import does, in a process of its own, and
// prints the length of its text, the time the reading took (ms) and the
// process's peak memory (KB), so tests can measure a reader on its own.
#include "materials/text_extraction.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QElapsedTimer clock;
    clock.start();
    qsizetype characters = -1;
    try {
        characters = MaterialReading::fileText(QString::fromLocal8Bit(argv[1])).text.size();
    } catch (const std::exception&) {
    }
    const qint64 ms = clock.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %lld %ld\n", static_cast<long long>(characters), static_cast<long long>(ms), usage.ru_maxrss);
    return characters < 0 ? 1 : 0;
}
