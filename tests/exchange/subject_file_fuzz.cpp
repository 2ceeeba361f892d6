// Fuzzing entry for the subject-file import: any bytes either are refused with
// an ExchangeError that leaves the store as it was, or become a subject whose
// personal file reads back to the very same file.
#include "../fuzz/fuzz_support.h"
#include "exchange/subject_file.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <cstdint>

namespace {

// A fresh in-memory store now and then: deleted records stay allocated while
// their context lives, and a long run deletes millions.
ModelContext& store() {
    static std::unique_ptr<ModelContext> context;
    static int uses = 0;
    if (!context || ++uses % 5000 == 0) {
        context.reset();
        context = ModelContext::openInMemory();
        context->setAutosaveEnabled(false);
    }
    return *context;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzzing::ensureApplication("subject_file_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ModelContext& c = store();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype subjects = c.countOf(Subject::entityType());
    Subject* imported = nullptr;
    try {
        imported = SubjectFile::importSubject(bytes, c);
    } catch (const ExchangeError&) {
        if (c.countOf(Subject::entityType()) != subjects || c.hasChanges())
            Fuzzing::fault("subject file", "a refused file left records behind");
        return 0;
    }
    // Whatever was taken in can be written out, and that file reads back unchanged.
    try {
        SubjectFile::exportSubject(*imported, false);
        const QByteArray first = SubjectFile::exportSubject(*imported, true);
        Subject* again = SubjectFile::importSubject(first, c);
        const QByteArray second = SubjectFile::exportSubject(*again, true);
        if (first != second) Fuzzing::fault("subject file", "an imported subject's file does not read back the same");
        c.remove(again);
    } catch (const ExchangeError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Fuzzing::fault("subject file", "an imported subject cannot be written and read back");
    }
    c.remove(imported);
    c.save();
    return 0;
}
