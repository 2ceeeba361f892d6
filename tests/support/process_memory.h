#pragma once
// The memory a test's process holds together with the processes it started
// (the web engine's renderer and helpers), read from /proc.
#include <QList>

namespace ProcessMemory {

// `root` and every process descended from it.
QList<int> tree(int root);
// The resident set sizes of the processes summed, in MB (shared pages count
// once per process: an upper bound that moves with what the tree holds).
double residentMegabytes(const QList<int> &processes);
// The same for this process and every process it started.
double residentMegabytes();

} // namespace ProcessMemory
