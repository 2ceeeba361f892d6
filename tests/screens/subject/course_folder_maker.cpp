// Writes the course files the materials card's view test drops on the card:
// "Course/Week 1" with a lecture PDF and a copy of it, "Course/Week 2" with a
// Word document and a photo of a board, and beside the folder a PDF that is
// no PDF. Usage: course_folder_maker <folder>
#include "../../materials/fixtures.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QDir root(QString::fromLocal8Bit(argv[1]));
    root.removeRecursively();
    if (!root.mkpath(QStringLiteral("Course/Week 1")) || !root.mkpath(QStringLiteral("Course/Week 2"))) return 1;
    const QString lecture = root.filePath(QStringLiteral("Course/Week 1/Lecture 1.pdf"));
    Fixtures::writePdf(lecture, {{{QStringLiteral("Cell biology"), QStringLiteral("The membrane keeps the cell together.")}}});
    QFile::copy(lecture, root.filePath(QStringLiteral("Course/Week 1/Lecture 1 (copy).pdf")));
    const QByteArray document =
        "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
        "<w:body><w:p><w:r><w:t>Reading for week two: mitosis and meiosis.</w:t></w:r></w:p></w:body></w:document>";
    const bool ok = Fixtures::writeZip(root.filePath(QStringLiteral("Course/Week 2/Reading.docx")),
                                       {{QStringLiteral("[Content_Types].xml"), "<Types/>"},
                                        {QStringLiteral("word/document.xml"), document}}) &&
                    Fixtures::textImage({QStringLiteral("Photosynthesis"), QStringLiteral("makes sugar from light")})
                        .save(root.filePath(QStringLiteral("Course/Week 2/Board photo.png"))) &&
                    Fixtures::writeFile(root.filePath(QStringLiteral("broken.pdf")), "%PDF-1.4\nnot a document\n");
    return ok ? 0 : 1;
}
