#pragma once
// Sample document parts for the extraction tests.

#include <QByteArray>

namespace Samples {

extern const QByteArray kDocumentXml;  // DOCX word/document.xml
extern const QByteArray kContentXml;   // ODT content.xml
extern const QByteArray kRtf;
extern const QByteArray kHtml;
QByteArray slideXml(const QByteArray& runs);  // a PPTX slide holding the given runs

}  // namespace Samples
