// Guessing the kind of a course file and the study language of texts.

#include "materials/kind_guessing.h"

#include <QtTest>

// Checks how the kind of a course file is guessed from its name, folder and text, and how the
// study language is found in a set of texts. The rows of guessesKinds_data() pin down the order of
// the clues: the name first, then the folders from the inside out, then the opening of the text,
// with a general kind when nothing matches. Language detection is tested with long samples, with
// too little text, with a language that isn't offered and with two languages in balance. The
// declaration lets the test tables carry MaterialKind values in a column.
Q_DECLARE_METATYPE(MaterialKind)

namespace {

// This sample must stay longer than 200 characters, because noLanguage() cuts pieces from it to
// reach that limit exactly.
const QString kEnglish = QStringLiteral(
    "Photosynthesis is the process by which green plants and some other organisms use sunlight to "
    "synthesize foods from carbon dioxide and water. It generally involves the green pigment chlorophyll "
    "and generates oxygen as a byproduct. The light reactions take place in the thylakoid membranes, "
    "while the Calvin cycle runs in the stroma of the chloroplast and fixes carbon into sugars.");

const QString kDutch = QStringLiteral(
    "Fotosynthese is het proces waarbij groene planten en sommige andere organismen zonlicht gebruiken om "
    "voedingsstoffen te maken uit koolstofdioxide en water. Daarbij speelt het groene pigment chlorofyl een "
    "belangrijke rol en komt er zuurstof vrij. De lichtreacties vinden plaats in de membranen van de "
    "thylakoïden, terwijl de Calvincyclus in het stroma van de bladgroenkorrel koolstof vastlegt in suikers.");

// As long as the other samples, so that a missing result comes from the language and not from too
// little text.
const QString kEsperanto = QStringLiteral(
    "Fotosintezo estas la procezo per kiu verdaj plantoj kaj iuj aliaj organismoj uzas sunlumon por "
    "produkti nutraĵojn el karbona dioksido kaj akvo. Ĝi ĝenerale implikas la verdan pigmenton klorofilo "
    "kaj liberigas oksigenon kiel kromprodukton. La lumaj reakcioj okazas en la membranoj de la tilakoidoj, "
    "dum la ciklo de Calvin okazas en la stromo de la kloroplasto kaj fiksas karbonon en sukerojn.");

}  // namespace

class KindGuessingTest : public QObject {
    Q_OBJECT

private slots:
    void guessesKinds_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folderPath");
        QTest::addColumn<MaterialKind>("kind");

        // The name decides before any folder or text.
        QTest::newRow("guide in an exam folder") << "Course guide 2025.pdf" << "" << "Course/Exams" << MaterialKind::courseGuide;
        // Both "exam" and "answers" occur in the name, so the order in which the words are tried
        // decides.
        QTest::newRow("answer words before exam words") << "Exam 2023 answers.pdf" << "" << "" << MaterialKind::answerKey;
        QTest::newRow("dutch practice exam") << "Oefententamen 2024.pdf" << "" << "" << MaterialKind::practiceExam;
        // Words are matched inside longer words too: "Examples" contains "exam". Matching whole
        // words only would change this result.
        QTest::newRow("exam as a plain substring") << "Examples week 2.pdf" << "" << "" << MaterialKind::practiceExam;
        QTest::newRow("final as a plain substring") << "Finally.docx" << "" << "" << MaterialKind::practiceExam;
        QTest::newRow("homework") << "Homework 3.pdf" << "" << "" << MaterialKind::assignment;
        // "notes" and "lecture" both match, and "notes" wins.
        QTest::newRow("notes before lecture") << "Lecture notes week 1.pdf" << "" << "" << MaterialKind::ownNotes;
        QTest::newRow("summary before book") << "Book summary.pdf" << "" << "" << MaterialKind::summary;
        // The ö is written as an o followed by a combining mark, as some file systems store it. It
        // must match like the single letter.
        QTest::newRow("german, decomposed") << QStringLiteral("Lo\u0308sung Blatt 3.pdf") << "" << "" << MaterialKind::answerKey;
        QTest::newRow("keynote deck") << "deck.key" << "" << "" << MaterialKind::slides;
        QTest::newRow("old powerpoint") << "deck.ppt" << "" << "" << MaterialKind::slides;
        // A word in the name outranks the extension: the same .mp3 without "Lecture" would be
        // plain audio, as in the next row.
        QTest::newRow("lecture recording") << "Lecture 4.mp3" << "" << "" << MaterialKind::slides;
        QTest::newRow("recording") << "rec 12.m4a" << "" << "" << MaterialKind::audio;
        QTest::newRow("video, upper-case extension") << "clip.MOV" << "" << "" << MaterialKind::video;

        // Book words count only for folders; the opening of the text decides last.
        QTest::newRow("book with no clue") << "Book.pdf" << "" << "" << MaterialKind::lectureNotes;
        // "Book" in a file name gives no clue, as the row before shows, so the textbook comes from
        // the ISBN in the text.
        QTest::newRow("book opening with ISBN") << "Book.pdf" << "ISBN 978-0-00" << "" << MaterialKind::textbook;
        QTest::newRow("exam-paper phrase") << "Book.pdf" << "Question 1 (4 points)" << "" << MaterialKind::practiceExam;
        QTest::newRow("answer word in text") << "Book.pdf" << "Model answer to part a" << "" << MaterialKind::answerKey;
        // The word starts at index 3000, just behind the part that is looked at, so the file falls
        // back to lecture notes.
        QTest::newRow("text past 3000 characters")
            << "Book.pdf" << QString(3000, QLatin1Char('x')) + QStringLiteral("isbn") << "" << MaterialKind::lectureNotes;

        // Folders, innermost first, decide photos and files whose name says nothing.
        QTest::newRow("photo in answers") << "IMG_0042.jpg" << "" << "Statistics/Answers" << MaterialKind::answerKey;
        // "Week 3" says nothing, so the photo keeps the kind that its extension gives.
        QTest::newRow("photo in a week folder") << "IMG_0042.jpg" << "" << "Statistics/Week 3" << MaterialKind::image;
        QTest::newRow("photo in a lecture folder") << "IMG_0042.jpg" << "" << "Statistics/Lecture 3" << MaterialKind::slides;
        QTest::newRow("photo, upper-case extension") << "scan.HEIC" << "" << "" << MaterialKind::image;
        // The text holds an answer word, but for photos only the name and the folders count.
        QTest::newRow("photo text is not read") << "IMG_1.png" << "answers" << "Week 3" << MaterialKind::image;
        // "2023", the inner folder, gives no clue, so the search moves outwards to "Exams".
        QTest::newRow("outer folder decides") << "week1.pdf" << "" << "Course/Exams/2023" << MaterialKind::practiceExam;
        QTest::newRow("reader folder") << "week1.pdf" << "" << "Course/Reader" << MaterialKind::textbook;
        // The text alone would make this a textbook, as the next row shows; the folder is asked
        // first.
        QTest::newRow("folder before text") << "week1.pdf" << "Chapter 1" << "Course/Exams" << MaterialKind::practiceExam;
        QTest::newRow("text when folders say nothing") << "week1.pdf" << "Chapter 1" << "Course/Week 1" << MaterialKind::textbook;
    }

    void guessesKinds()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, text);
        QFETCH(QString, folderPath);
        QFETCH(MaterialKind, kind);
        QCOMPARE(Enums::rawValue(guessMaterialKind(fileName, text, folderPath)), Enums::rawValue(kind));
    }

    void folderNames()
    {
        // The last argument says that the name is a folder's. Lecture notes are the result when
        // nothing matches.
        QCOMPARE(matchMaterialKind(QStringLiteral("Lectures"), {}, true), MaterialKind::slides);
        QCOMPARE(matchMaterialKind(QStringLiteral("Reader"), {}, true), MaterialKind::textbook);
        QCOMPARE(matchMaterialKind(QStringLiteral("Week 1"), {}, true), MaterialKind::lectureNotes);
        // Extensions mean nothing for folders, so ".png" doesn't turn this one into an image.
        QCOMPARE(matchMaterialKind(QStringLiteral("Scans.png"), {}, true), MaterialKind::lectureNotes);
    }

    void detectsLanguages()
    {
        QCOMPARE(detectStudyLanguage({kEnglish}), std::optional<QString>(QStringLiteral("en")));
        QCOMPARE(detectStudyLanguage({kDutch}), std::optional<QString>(QStringLiteral("nl")));
        // Empty texts between the others must not disturb the result.
        QCOMPARE(detectStudyLanguage({QString(), kDutch, QString()}), std::optional<QString>(QStringLiteral("nl")));
    }

    void noLanguage()
    {
        // 200 characters or fewer in all.
        QCOMPARE(detectStudyLanguage({kEnglish.left(200)}), std::nullopt);
        // 100 and 99 characters make 199 together, so splitting the text over several files
        // doesn't help.
        QCOMPARE(detectStudyLanguage({kEnglish.left(100), kEnglish.mid(100, 99)}), std::nullopt);
        QCOMPARE(detectStudyLanguage({}), std::nullopt);
        // A language outside the study languages.
        QCOMPARE(detectStudyLanguage({kEsperanto}), std::nullopt);
        // Only the opening 2000 characters of each text count, so a long English
        // text does not outweigh a Dutch one and neither language dominates.
        QString longEnglish;
        // Four times the part that counts. If the whole text were used, English would clearly win
        // and the check below would fail.
        while (longEnglish.size() < 8000)
            longEnglish += kEnglish + QLatin1Char(' ');
        QString dutch;
        // Fills the full 2000 characters, so that both languages go in with equal weight.
        while (dutch.size() < 2000)
            dutch += kDutch + QLatin1Char(' ');
        QCOMPARE(detectStudyLanguage({longEnglish, dutch}), std::nullopt);
    }
};

QTEST_MAIN(KindGuessingTest)
#include "test_kind_guessing.moc"
