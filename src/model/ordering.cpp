/*
 * Flattens study records one level at a time into lists of the same record pointers, not copies.
 * The pointers passed in must not be null; an empty input gives an empty list, and a parent passed
 * twice contributes its children twice.
 */
#include "ordering.h"

#include "question.h"
#include "study_map.h"
#include "study_session.h"

QList<Concept*> allConcepts(const QList<Topic*>& topics) {
    QList<Concept*> out;
    for (const Topic* t : topics) out << t->sortedConcepts();
    return out;
}

QList<Concept*> conceptsOfSubjects(const QList<Subject*>& subjects) {
    QList<Concept*> out;
    for (const Subject* s : subjects) out << allConcepts(s->sortedTopics());
    return out;
}

QList<Flashcard*> cardsOfConcepts(const QList<Concept*>& concepts) {
    QList<Flashcard*> out;
    for (const Concept* c : concepts) out << c->cards();
    return out;
}

QList<Question*> questionsOfBlocks(const QList<StudyBlock*>& blocks) {
    QList<Question*> out;
    for (const StudyBlock* b : blocks) out << b->questions();
    return out;
}
