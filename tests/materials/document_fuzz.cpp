// Fuzzing entry for the document readers: Word, OpenDocument, slide, rich
// text, HTML and plain text. The first byte picks the reader; the rest is the
// document part. A reader either gives text within its limit (ending with the
// note when it stopped there) or throws MaterialError.
#include "../fuzz/fuzz_support.h"
#include "materials/material_error.h"
#include "materials/text_extraction.h"


#include <cstdint>

namespace {

constexpr qsizetype kLimit = 1 << 16;

QString read(uint8_t selector, const QByteArray& bytes)
{
    using namespace MaterialReading;
    switch (selector % 7) {
    case 0: return docxText(bytes, kLimit);
    case 1: return odfText(bytes, kLimit);
    case 2: return slideText(bytes, kLimit);
    case 3: return rtfText(bytes, kLimit);
    case 4: return htmlText(bytes, {}, kLimit);
    case 5: return plainText(bytes);
    default: return utf8Text(bytes).value_or(QString());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzzing::ensureApplication("document_fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    try {
        const QString text = read(data[0], bytes);
        const bool limited = data[0] % 7 < 5;
        if (limited && text.size() > kLimit + MaterialReading::cutNote().size() + 200)
            Fuzzing::fault("document reader", "a reader passed its limit");
    } catch (const MaterialError& error) {
        if (error.message().isEmpty())
            Fuzzing::fault("document reader", "an error without a message");
    }
    return 0;
}
