#pragma once
// Pairing practice exams and assignments with their answer keys, by where the
// files lie and by their names, without AI. A pair is kept in both materials'
// linkedMaterialID as the other's id.

#include <QString>

class Material;
class Subject;

// The name an exam and its key share: the file name without extension, lower
// case, answer-key words ("answers", "uitwerkingen" …), "-" and "_" taken out
// and spaces collapsed. "Exam 2023 - answers.pdf" and "exam_2023.pdf" both
// give "exam 2023".
QString pairingName(const QString& fileName);

// Pairs `material` with one counterpart among the subject's materials, trying
// in turn files in the same or a sibling folder with the same pairing name,
// the one exam and one key of a folder, and an exam or key of the same name
// anywhere. A material that is already paired is left alone. When the
// counterpart was paired before, its former partner is unlinked so that every
// link stays two-sided. Does not save.
void linkRelatedMaterials(Material& material, Subject& subject);
