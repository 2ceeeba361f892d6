// Pairing practice exams and assignments with their answer keys.

#include "materials/material_pairing.h"
#include "model/material.h"
#include "model/model_context.h"
#include "model/subject.h"

#include <QtTest>

// Checks how a file name is reduced to the name used for pairing, and how linkRelatedMaterials
// joins an exam or assignment to its answer key by kind, name and folder. Both tests are data
// driven: Qt Test calls the function ending in _data first, then runs the test once per row. The
// link test builds its materials in an in-memory context, handles some of them in turn and then
// writes the links of all of them as one string. Because both ends of a pair appear in that
// string, a link that points one way only makes a row fail.
class PairingTest : public QObject {
    Q_OBJECT

private slots:
    void pairingNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("name");
        // The extension and the key word go first; the dash and the spaces then left at the end
        // must go too, or "exam 2023 - " would not equal the exam's own name.
        QTest::newRow("answers and a dash") << "Exam 2023 - answers.pdf" << "exam 2023";
        QTest::newRow("underscore") << "exam_2023.pdf" << "exam 2023";
        QTest::newRow("upper case") << "EXAM 2023.docx" << "exam 2023";
        // Cutting only "uitwerking" would leave "toets 2 en", so the longer plural has to be taken
        // as a whole.
        QTest::newRow("plural removed whole") << "Toets 2 uitwerkingen.pdf" << "toets 2";
        QTest::newRow("answer key") << "Midterm answer key.pdf" << "midterm";
        QTest::newRow("singular stays") << "Exam 2023 solution.pdf" << "exam 2023 solution";
        // Nothing is left of such a name, so a key called this can't be matched by name; the link
        // rows below pair it by its folder.
        QTest::newRow("only a key word") << "Uitwerking.pdf" << "";
        // Only the last extension and the key word are cut. The dot before the key word stays,
        // unlike the space or dash in the rows above.
        QTest::newRow("dots in the name") << "week.3.answers.txt" << "week.3.";
        QTest::newRow("no extension") << "Resit_answers" << "resit";
    }

    void pairingNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, name);
        QCOMPARE(pairingName(fileName), name);
    }

    // Each material is "folder|file|kind" with an optional "|index" of a
    // partner it was paired with before. `handled` lists the materials given
    // to linkRelatedMaterials, in turn; `partners` the index each one ends up
    // linked to ("-" for none).
    void linksMaterials_data()
    {
        QTest::addColumn<QStringList>("materials");
        QTest::addColumn<QString>("handled");
        // The entries follow the order of `materials`, not that of `handled`: "- 2 1" means that
        // material 0 has no partner and that 1 and 2 point at each other.
        QTest::addColumn<QString>("partners");

        QTest::newRow("sibling folders, same name")
            << QStringList{"Course/Exams|Exam 2023.pdf|practiceExam", "Course/Answers|Exam 2023 answers.pdf|answerKey"}
            << "0 1" << "1 0";
        QTest::newRow("loose exam and a key in a top folder")
            << QStringList{"|Exam 2023.pdf|practiceExam", "Course|exam_2023 answers.pdf|answerKey"} << "0 1" << "1 0";
        // The key's pairing name is empty, so the link rests on there being a single exam and a
        // single key in the folder. The key is handled first, which must give the same pair.
        QTest::newRow("one exam and one key in a folder, names differ")
            << QStringList{"Course/Tentamens|Deeltoets 1.pdf|practiceExam", "Course/Tentamens|Uitwerking.pdf|answerKey"}
            << "1 0" << "1 0";
        // With two exams the lone key could belong to either, so neither is linked, whichever
        // material is handled.
        QTest::newRow("two exams and one key, names differ")
            << QStringList{"Course/Tentamens|Deeltoets 1.pdf|practiceExam",
                           "Course/Tentamens|Deeltoets 2.pdf|practiceExam", "Course/Tentamens|Uitwerking.pdf|answerKey"}
            << "0 1 2" << "- - -";
        QTest::newRow("two exams and the key of one")
            << QStringList{"Course/Tentamens|Deeltoets 1.pdf|practiceExam",
                           "Course/Tentamens|Deeltoets 2.pdf|practiceExam",
                           "Course/Tentamens|Deeltoets 2 uitwerkingen.pdf|answerKey"}
            << "0 1 2" << "- 2 1";
        // Materials with an empty folder path don't count as sharing a folder, so being the only
        // exam and key there isn't enough.
        QTest::newRow("loose exam and key, names differ")
            << QStringList{"|Deeltoets 1.pdf|practiceExam", "|Uitwerking.pdf|answerKey"} << "0 1" << "- -";
        QTest::newRow("assignment and solutions in one folder")
            << QStringList{"Course/Week 3|Homework 3.pdf|assignment",
                           "Course/Week 3|Homework 3 solutions.pdf|answerKey"}
            << "0 1" << "1 0";
        // Equal names don't suffice for an assignment in an unrelated folder, whereas the next row
        // links an exam to a key in another course.
        QTest::newRow("assignment and solutions in unrelated folders")
            << QStringList{"A/Sets/Week 3|Homework 3.pdf|assignment", "B/Keys|Homework 3 solutions.pdf|answerKey"}
            << "0 1" << "- -";
        QTest::newRow("exam and key of one name in other courses")
            << QStringList{"Stats/Exams/2023|Exam 2023.pdf|practiceExam", "Other/Keys|Exam 2023 answers.pdf|answerKey"}
            << "1" << "1 0";
        QTest::newRow("notes are nobody's counterpart")
            << QStringList{"Course|Exam 2023.pdf|lectureNotes", "Course|Exam 2023 answers.pdf|answerKey"} << "0 1"
            << "- -";
        QTest::newRow("a paired material is left alone")
            << QStringList{"Course/Exams|Exam 2023.pdf|practiceExam|1", "Course/Exams|Old key.pdf|answerKey|0",
                           "Course/Answers|Exam 2023 answers.pdf|answerKey"}
            << "0" << "1 0 -";
        // A key of the same name anywhere takes a paired exam; its former key
        // is unlinked so that no link points one way only.
        QTest::newRow("taking a paired exam unlinks its former key")
            << QStringList{"Course/Exams|Exam 2023.pdf|practiceExam|1", "Course/Exams|Old key.pdf|answerKey|0",
                           "Other/Keys|Exam 2023 answers.pdf|answerKey"}
            << "2" << "2 - 0";
    }

    void linksMaterials()
    {
        QFETCH(QStringList, materials);
        QFETCH(QString, handled);
        QFETCH(QString, partners);

        auto context = ModelContext::openInMemory();
        context->setAutosaveEnabled(false);
        auto* subject = context->insert(new Subject(QStringLiteral("Statistics")));
        QList<Material*> records;
        for (const QString& line : materials) {
            // Split keeps empty parts, so "|Exam 2023.pdf|practiceExam" gives an empty folder and
            // the file name stays at index 1.
            const QStringList parts = line.split(QLatin1Char('|'));
            auto* material = context->insert(new Material(parts[1]));
            material->setFolderPath(parts[0]);
            material->setKindRaw(parts[2]);
            material->setSubject(subject);
            records.append(material);
        }
        // Former links need a second pass: a material may name a partner further down the list, as
        // material 0 names 1, and that record must exist before its ID can be read.
        for (int i = 0; i < materials.size(); ++i) {
            const QStringList parts = materials[i].split(QLatin1Char('|'));
            if (parts.size() > 3)
                records[i]->setLinkedMaterialID(records[parts[3].toInt()]->idText());
        }

        for (const QString& index : handled.split(QLatin1Char(' ')))
            linkRelatedMaterials(*records[index.toInt()], *subject);

        QStringList linked;
        for (const Material* material : records) {
            QString partner = QStringLiteral("-");
            for (int j = 0; j < records.size(); ++j)
                if (material->linkedMaterialID() == records[j]->idText())
                    partner = QString::number(j);
            // "-" also results from an ID that belongs to none of the records. An unlinked
            // material must therefore have an empty ID, which tells it apart from one with a stale
            // link.
            if (partner == QLatin1String("-"))
                QCOMPARE(material->linkedMaterialID(), QString());
            linked.append(partner);
        }
        QCOMPARE(linked.join(QLatin1Char(' ')), partners);
    }
};

QTEST_GUILESS_MAIN(PairingTest)
#include "test_pairing.moc"
