// The AI self-tests whose study tasks are still being written.
#include "self_test.h"

namespace {
QCoro::Task<int> notYetBuilt(const char* prefix) {
    selfTestLog(QString::fromLatin1(prefix) + QStringLiteral("this self-test is not part of this build yet."));
    co_return 1;
}
} // namespace

QCoro::Task<int> runSetupSelfTest(QString, bool) { return notYetBuilt("SETUP SELFTEST FAILED: "); }
