#pragma once
// Ordering and collection helpers: the store keeps to-many relationships
// unordered, while topics, concepts, blocks and questions have an `order`.
// These turn relationship lists into ordered, flattened lists. Every sort is
// stable: records with equal order keep their relative position.
#include <QList>
#include <algorithm>

class Subject;
class Topic;
class Concept;
class Flashcard;
class StudyBlock;
class Question;

// Sorts records with an `order()` in place, ascending and stable.
template <class T>
void sortByOrder(QList<T*>& records) {
    std::stable_sort(records.begin(), records.end(), [](const T* a, const T* b) { return a->order() < b->order(); });
}

template <class T>
QList<T*> sortedByOrder(QList<T*> records) {
    sortByOrder(records);
    return records;
}

// The concepts of the topics, topic after topic in the order given, each
// topic's concepts by order. Nothing is left out (skipped concepts included).
QList<Concept*> allConcepts(const QList<Topic*>& topics);
// allConcepts of each subject's sorted topics, subject after subject; archived
// subjects are not left out.
QList<Concept*> conceptsOfSubjects(const QList<Subject*>& subjects);
// Every card of each concept, in each concept's own list order.
QList<Flashcard*> cardsOfConcepts(const QList<Concept*>& concepts);
// Every question of each block, in each block's own list order.
QList<Question*> questionsOfBlocks(const QList<StudyBlock*>& blocks);
