/*
 * Finds a process's descendants from the parent ids in /proc and sums their resident memory.
 * Processes may end while the folders are being read, so a file that can't be opened is skipped.
 */
#include "process_memory.h"

#include <QDir>
#include <QFile>
#include <QMultiHash>

#include <unistd.h>

namespace ProcessMemory {

QList<int> tree(int root) {
    QMultiHash<int, int> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool isPid = false;
        const int pid = entry.toInt(&isPid);
        if (!isPid) continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly)) continue;
        // The parent is the second field after the command, which ends at the last ')'.
        const QByteArray text = stat.readAll();
        // For "42 (my app) S 7 ..." the cut leaves "S 7 ...", so field 1 is parent 7 even though
        // the command contains a space.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        children.insert(fields.value(1).toInt(), pid);
    }
    QList<int> all{root};
    // The list grows while it is walked, so children appended here are visited later for their own
    // children.
    for (qsizetype i = 0; i < all.size(); ++i)
        all += children.values(all[i]);
    return all;
}

double residentMegabytes(const QList<int> &processes) {
    double total = 0;
    for (const int pid : processes) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly)) continue;
        // The kernel gives the value in kB: "VmRSS: 20480 kB" adds 20.
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:")) total += line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return total;
}

double residentMegabytes() { return residentMegabytes(tree(int(getpid()))); }

} // namespace ProcessMemory
