/*
 * Finds the answer key that belongs to an exam or assignment, or the reverse, and stores the link
 * in both materials. linkRelatedMaterials goes from the strongest evidence to the weakest and
 * stops at the first match. The searches only read the subject's materials; link makes the changes
 * and keeps links two-sided.
 */
#include "materials/material_pairing.h"

#include "model/material.h"
#include "model/subject.h"

#include <QStringList>

#include <algorithm>

namespace {

// Gives the same answer with its arguments swapped, so pairing works whichever of the two files is
// handled first.
bool isCounterpart(MaterialKind mine, MaterialKind other)
{
    if (mine == MaterialKind::answerKey)
        return other == MaterialKind::practiceExam || other == MaterialKind::assignment;
    return (mine == MaterialKind::practiceExam || mine == MaterialKind::assignment) && other == MaterialKind::answerKey;
}

QString parentFolder(const QString& folderPath)
{
    // "Course/Exams" and "Course/Answers" both give "Course", which makes them siblings. A folder
    // without a slash gives an empty parent, as does an empty path.
    const qsizetype slash = folderPath.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : folderPath.left(slash);
}

bool isPaired(const Material& material)
{
    return !material.linkedMaterialID().isEmpty();
}

// Links the two both ways. A partner that `b` leaves behind loses its link to
// `b`, so no material points at one that points elsewhere.
void link(Material& a, Material& b, Subject& subject)
{
    // Only the former partner of b is released, so a must be unpaired; each call here passes an
    // unpaired material first.
    const QString former = b.linkedMaterialID();
    if (!former.isEmpty() && former != a.idText()) {
        for (Material* other : subject.materials())
            if (other->idText() == former && other->linkedMaterialID() == b.idText())
                other->setLinkedMaterialID(QString());
    }
    a.setLinkedMaterialID(b.idText());
    b.setLinkedMaterialID(a.idText());
}

// Same or sibling folder, counterpart kind, equal non-empty pairing name.
Material* nearbyNamesake(const Material& m, const Subject& subject)
{
    const QString parent = parentFolder(m.folderPath());
    const QString name = pairingName(m.filename());
    // "Answers.pdf" has nothing left once its answer word is gone, and an empty name would match
    // every other empty one.
    if (name.isEmpty())
        return nullptr;
    for (Material* other : subject.materials()) {
        if (other->id() == m.id() || isPaired(*other) || parentFolder(other->folderPath()) != parent)
            continue;
        if (isCounterpart(m.kind(), other->kind()) && pairingName(other->filename()) == name)
            return other;
    }
    return nullptr;
}

// The exam and the key when the folder holds exactly one unpaired of each.
std::pair<Material*, Material*> onlyExamAndKey(const Material& m, const Subject& subject)
{
    QList<Material*> exams;
    QList<Material*> keys;
    for (Material* other : subject.materials()) {
        if (other->folderPath() != m.folderPath() || isPaired(*other))
            continue;
        if (other->kind() == MaterialKind::practiceExam)
            exams.append(other);
        else if (other->kind() == MaterialKind::answerKey)
            keys.append(other);
    }
    // The material itself is counted, so it must already be among the subject's materials. With
    // two exams and one key the choice would be a guess, and nothing is returned.
    if (exams.size() == 1 && keys.size() == 1)
        return {exams.first(), keys.first()};
    return {nullptr, nullptr};
}

// An exam for a key, or a key for an exam, of the same pairing name in any folder.
Material* namesakeAnywhere(const Material& m, const Subject& subject)
{
    const MaterialKind wanted = m.kind() == MaterialKind::answerKey ? MaterialKind::practiceExam : MaterialKind::answerKey;
    const QString name = pairingName(m.filename());
    // Materials already paired are not passed over here, unlike in the two searches above; link
    // then releases the former partner.
    for (Material* other : subject.materials())
        if (other->id() != m.id() && other->kind() == wanted && pairingName(other->filename()) == name)
            return other;
    return nullptr;
}

}  // namespace

QString pairingName(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    QString name = (dot < 0 ? fileName : fileName.left(dot)).toLower();
    // Longer forms come first: taking out "uitwerking" before "uitwerkingen" would leave "en"
    // behind. A space is put in each place so that neighbours stay apart:
    // "Toets_1-uitwerkingen.pdf" gives "toets 1".
    for (const char* word : {"answer key", "answers", "antwoorden", "uitwerkingen", "uitwerking", "solutions",
                             "oplossingen", "correctievoorschrift", "-", "_"})
        name.replace(QLatin1String(word), QStringLiteral(" "));
    return name.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
}

void linkRelatedMaterials(Material& material, Subject& subject)
{
    if (isPaired(material))
        return;
    const MaterialKind kind = material.kind();
    const bool examOrKey = kind == MaterialKind::practiceExam || kind == MaterialKind::answerKey;
    if (!examOrKey && kind != MaterialKind::assignment)
        return;

    if (Material* other = nearbyNamesake(material, subject)) {
        link(material, *other, subject);
        return;
    }
    // Files dropped by themselves all share the empty folder path, which says nothing about
    // belonging together, so they skip this rule.
    if (examOrKey && !material.folderPath().isEmpty()) {
        if (const auto [exam, key] = onlyExamAndKey(material, subject); exam && key) {
            link(*exam, *key, subject);
            return;
        }
    }
    // Assignments are paired only by the nearby search.
    if (examOrKey) {
        if (Material* other = namesakeAnywhere(material, subject))
            link(material, *other, subject);
    }
}
