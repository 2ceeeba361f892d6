// Sample document parts, kept apart from the test classes because moc does
// not read raw string literals.

#include "samples.h"

namespace Samples {

// The samples here are built at run time, so static initialisers in other source files can't count
// on them yet. This one splits a sentence over two runs, and its trailing space is kept by
// xml:space. It holds deleted text in w:delText, and the same box text in Choice and Fallback: a
// reader that walks both branches gives it twice.
const QByteArray kDocumentXml = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"
            xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006">
<w:body>
<w:p><w:r><w:t>Cell biology</w:t></w:r></w:p>
<w:p><w:r><w:t xml:space="preserve">Mitosis </w:t></w:r><w:r><w:t>has four phases</w:t></w:r><w:r><w:delText>REMOVED</w:delText></w:r><w:r><w:tab/><w:t>&lt;4&gt;</w:t></w:r></w:p>
<w:p><w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:t>Box text</w:t></mc:Choice><mc:Fallback><w:t>Box text</w:t></mc:Fallback></mc:AlternateContent></w:r></w:p>
</w:body></w:document>)";

// The annotation nests its own text:p inside a paragraph, so a reader that ends the paragraph at
// the first closing tag loses " end". The text:s element with c="2" stands for two spaces.
const QByteArray kContentXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
                         xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0">
<office:automatic-styles/>
<office:body><office:text>
<text:h text:outline-level="1">Genetics</text:h>
<text:p>Alleles<text:s text:c="2"/>differ<text:tab/>by<text:line-break/>variant</text:p>
<text:p>Note<office:annotation><text:p>hidden remark</text:p></office:annotation> end</text:p>
</office:text></office:body></office:document-content>)";

const QByteArray kRtf =
    R"({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Times;}}{\colortbl;\red0\green0\blue0;})"
    R"({\*\generator Test;}\f0 Caf\'e9 au lait\par Na\u239?ve \ldblquote quote\rdblquote\par )"
    R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt link}}})";

const QByteArray kHtml = R"(<!DOCTYPE html><html><head><title>Ignored title</title>
<style>p{color:red}</style><script>var x = "hidden";</script></head>
<body><h1>Osmosis</h1><p>Water   moves
 across a <b>membrane</b>.</p><ul><li>Solute</li><li>Solvent &amp; more</li></ul>
<table><tr><td>A</td><td>B</td></tr></table></body></html>)";

QByteArray slideXml(const QByteArray& runs)
{
    // The runs go in unescaped, so they must be well-formed and use the a: and p: prefixes
    // declared here.
    return R"(<?xml version="1.0" encoding="UTF-8"?><p:sld xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
           R"(xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"><p:cSld><p:spTree><p:sp><p:txBody>)"
           + runs + "</p:txBody></p:sp></p:spTree></p:cSld></p:sld>";
}

}  // namespace Samples
