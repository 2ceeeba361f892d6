// Writes the course files the materials card's view test drops on the card:
// "Course/Week 1" with a lecture PDF and a copy of it, "Course/Week 2" with a
// Word document and a photo of a board, and beside the folder a PDF that is
// no PDF and a lecture's transcript (one paragraph of 30,000 characters).
// Usage: course_folder_maker <folder>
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
    QStringList utterances;
    for (int i = 0; utterances.join(QLatin1Char(' ')).size() < 30000; ++i)
        utterances << QStringLiteral("So in part %1 we look at how the cell divides, and why mitosis keeps the number of "
                                     "chromosomes the same%2")
                          .arg(i)
                          .arg(i % 3 == 0 ? QStringLiteral(".") : i % 3 == 1 ? QStringLiteral("?") : QString());
    const bool transcript = Fixtures::writeFile(root.filePath(QStringLiteral("Lecture 3 transcript.txt")),
                                                utterances.join(QLatin1Char(' ')).toUtf8());
    return ok && transcript ? 0 : 1;
}
