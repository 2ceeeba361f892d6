#pragma once
// Persistent records: the base class every study record derives from, and the
// description of a record type (its fields, columns, relationships) that the
// store uses to create tables, load rows and save changes.
//
// A record type declares its fields with TL_FIELD (a member with a declared
// default, a getter and an observed setter) and describes them once in a
// static `entityType()` built with EntityBuilder. To-one relationships are
// declared with TL_TO_ONE and kept in step with the parent's child list.
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class ModelContext;
class Record;

// Canonical text form of a UUID: 36 characters, upper-case, no braces.
QString uuidText(const QUuid& id);

enum class ColumnType { Text, Integer, Real };
enum class DeleteRule { Cascade, Nullify };

struct EntityType;

struct FieldSpec {
    QString name;
    ColumnType column = ColumnType::Text;
    bool unique = false;
    // Read from the store on first use of the record's lazy fields (large texts).
    bool lazy = false;
    // A count of events (reviews, attempts): raised here and by another
    // program at once, the two raises add up instead of conflicting.
    bool counter = false;
    // Value of the field as it is written to its column (a null QVariant is SQL NULL).
    std::function<QVariant(const Record&)> get;
    // Adopts a stored column value (materialising a row from the store).
    std::function<void(Record&, const QVariant&)> set;
    // Copies the field from one record to another of the same type.
    std::function<void(Record&, const Record&)> copy;
    // The field as views read it: texts, numbers, flags, dates and text
    // lists as themselves, value-record lists as lists of maps, an absent
    // optional as a null QVariant, a to-one link as the parent's identifier.
    std::function<QVariant(const Record&)> value;

    // To-one relationships only.
    const EntityType* (*target)() = nullptr;
    DeleteRule deleteRule = DeleteRule::Cascade;
    std::function<Record*(const Record&)> parent;
    // Links the child to a parent (or none) without marking it changed; the
    // child is appended to the parent's list (which may still be partial when
    // that list lives in a table read on demand).
    std::function<void(Record&, Record*)> link;
    bool isRelationship() const { return target != nullptr; }
};

struct EntityType {
    QString name;
    std::vector<FieldSpec> fields;
    // Rows are read on demand instead of when the store opens (the big tables).
    bool onDemand = false;
    // Columns indexed for the queries that run often (besides relationships and unique fields).
    std::vector<QStringList> indexes;
    std::function<Record*()> make;
    // The child lists of a record, for cascading deletes (to-many relationships).
    std::function<std::vector<Record*>(const Record&)> children;
    const FieldSpec* field(const QString& n) const {
        for (const auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const FieldSpec* uniqueField() const {
        for (const auto& f : fields)
            if (f.unique) return &f;
        return nullptr;
    }
};

class Record {
public:
    virtual ~Record() = default;
    virtual const EntityType& entity() const = 0;

    // The store's identifier of the record (assigned when it is inserted; 0 before).
    qint64 persistentID() const { return m_rowID; }
    ModelContext* modelContext() const { return m_context; }
    bool isDeleted() const { return m_state == State::Deleted; }
    bool isInserted() const { return m_context != nullptr && m_state != State::Deleted; }
    // Inserted but never written to the file: whatever is linked to it is in memory.
    bool isUnsaved() const { return m_context != nullptr && m_state == State::New; }
    bool hasChanges() const { return m_state == State::New || m_state == State::Changed; }

    // Reads the lazy fields of a stored record (large texts) if they are not read yet.
    void loadLazyFields() const {
        m_lazyUsed = true;
        if (m_lazyPending) fetchLazyFields();
    }
    // Reads the children that live in tables read on demand, if not read yet.
    void loadChildren() const {
        if (m_childrenPending) fetchChildren();
    }

protected:
    Record() = default;
    Record(const Record&) = delete;

    // A new record's identifier: a fresh one, or none while the store makes the
    // record from its row (which sets the stored identifier right after).
    static QUuid newIdentifier();
    Record& operator=(const Record&) = delete;

    // Every setter calls this before a field changes: the store keeps the
    // values the record had, to tell its own changes from another program's.
    void aboutToChange();
    // Every setter calls this after a field changed.
    void markChanged();

    // Inserts `child` into this record's context if it has none (setting a
    // relationship on a new record adopts it, as the parent's context owns it).
    void adopt(Record* other);

    // Keeps a to-one relationship and its inverse child list in step.
    template <class Child, class Parent>
    static void relink(Child* child, Parent*& slot, Parent* newParent, QList<Child*> Parent::*list) {
        if (slot == newParent) return;
        if (slot) (slot->*list).removeOne(child);
        slot = newParent;
        if (newParent) (newParent->*list).append(child);
    }

private:
    friend class ModelContext;
    // Set while the store makes a record from a stored row.
    static thread_local bool s_materializing;
    void fetchLazyFields() const;
    void fetchChildren() const;
    // Merged: a new record whose unique value was stored already; its row is
    // another record's, and its later edits are passed on to that record.
    enum class State { Detached, New, Saved, Changed, Deleted, Merged };
    ModelContext* m_context = nullptr;
    qint64 m_rowID = 0;
    State m_state = State::Detached;
    mutable bool m_lazyPending = false;
    mutable bool m_lazyUsed = false;  // the large texts were read since the last sweep
    mutable bool m_childrenPending = false;
};

// ---- Column conversion of field types ---------------------------------------------

template <class T, class = void>
struct FieldTraits;

template <>
struct FieldTraits<QString> {
    static constexpr ColumnType column = ColumnType::Text;
    static QVariant toColumn(const QString& v) { return v.isNull() ? QString(QLatin1String("")) : v; }
    static QString fromColumn(const QVariant& v) { return v.toString(); }
};
template <>
struct FieldTraits<qint64> {
    static constexpr ColumnType column = ColumnType::Integer;
    static QVariant toColumn(qint64 v) { return v; }
    static qint64 fromColumn(const QVariant& v) { return v.toLongLong(); }
};
template <>
struct FieldTraits<double> {
    static constexpr ColumnType column = ColumnType::Real;
    static QVariant toColumn(double v) { return v; }
    static double fromColumn(const QVariant& v) { return v.toDouble(); }
};
template <>
struct FieldTraits<bool> {
    static constexpr ColumnType column = ColumnType::Integer;
    static QVariant toColumn(bool v) { return qint64(v ? 1 : 0); }
    static bool fromColumn(const QVariant& v) { return v.toLongLong() != 0; }
};
// Dates are stored as milliseconds since the epoch (UTC), read back as local time.
template <>
struct FieldTraits<QDateTime> {
    static constexpr ColumnType column = ColumnType::Integer;
    static QVariant toColumn(const QDateTime& v) { return v.isValid() ? QVariant(v.toMSecsSinceEpoch()) : QVariant(); }
    static QDateTime fromColumn(const QVariant& v) {
        return v.isNull() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(v.toLongLong());
    }
};
template <>
struct FieldTraits<QUuid> {
    static constexpr ColumnType column = ColumnType::Text;
    static QVariant toColumn(const QUuid& v) { return uuidText(v); }
    static QUuid fromColumn(const QVariant& v) { return QUuid::fromString(v.toString()); }
};
template <class T>
struct FieldTraits<std::optional<T>> {
    static constexpr ColumnType column = FieldTraits<T>::column;
    static QVariant toColumn(const std::optional<T>& v) { return v ? FieldTraits<T>::toColumn(*v) : QVariant(); }
    static std::optional<T> fromColumn(const QVariant& v) {
        if (v.isNull()) return std::nullopt;
        return FieldTraits<T>::fromColumn(v);
    }
};

// Lists are stored inside the record as JSON text.
inline QVariant jsonColumn(const QJsonArray& a) {
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}
inline QJsonArray jsonArrayFromColumn(const QVariant& v) {
    return QJsonDocument::fromJson(v.toString().toUtf8()).array();
}

template <>
struct FieldTraits<QStringList> {
    static constexpr ColumnType column = ColumnType::Text;
    static QVariant toColumn(const QStringList& v) { return jsonColumn(QJsonArray::fromStringList(v)); }
    static QStringList fromColumn(const QVariant& v) {
        QStringList out;
        for (const auto& x : jsonArrayFromColumn(v)) out << x.toString();
        return out;
    }
};
template <>
struct FieldTraits<QList<qint64>> {
    static constexpr ColumnType column = ColumnType::Text;
    static QVariant toColumn(const QList<qint64>& v) {
        QJsonArray a;
        for (qint64 x : v) a.append(x);
        return jsonColumn(a);
    }
    static QList<qint64> fromColumn(const QVariant& v) {
        QList<qint64> out;
        for (const auto& x : jsonArrayFromColumn(v)) out << x.toInteger();
        return out;
    }
};
// A list of value records (each with toJson() and static fromJson(QJsonObject)).
template <class V>
struct FieldTraits<QList<V>, std::void_t<decltype(V::fromJson(QJsonObject()))>> {
    static constexpr ColumnType column = ColumnType::Text;
    static QVariant toColumn(const QList<V>& v) {
        QJsonArray a;
        for (const auto& x : v) a.append(x.toJson());
        return jsonColumn(a);
    }
    static QList<V> fromColumn(const QVariant& v) {
        QList<V> out;
        for (const auto& x : jsonArrayFromColumn(v))
            if (x.isObject()) out << V::fromJson(x.toObject());
        return out;
    }
};

// ---- Field values for views ---------------------------------------------------------

template <class T>
QVariant viewValue(const T& v) { return QVariant::fromValue(v); }
inline QVariant viewValue(const QUuid& v) { return uuidText(v); }
template <class T>
QVariant viewValue(const std::optional<T>& v) { return v ? viewValue(*v) : QVariant(); }
inline QVariant viewValue(const QList<qint64>& v) {
    QVariantList out;
    for (qint64 x : v) out << x;
    return out;
}
template <class V, class = std::void_t<decltype(std::declval<const V&>().toJson())>>
QVariant viewValue(const QList<V>& v) {
    QVariantList out;
    for (const auto& x : v) out << x.toJson().toVariantMap();
    return out;
}

// ---- Describing a record type --------------------------------------------------------

template <class R>
class EntityBuilder {
public:
    explicit EntityBuilder(const QString& name) {
        m_type.name = name;
        m_type.make = [] { return static_cast<Record*>(new R()); };
        m_type.children = [](const Record&) { return std::vector<Record*>{}; };
    }

    template <class T>
    EntityBuilder& field(const QString& name, T R::*member, bool unique = false) {
        FieldSpec f;
        f.name = name;
        f.column = FieldTraits<T>::column;
        f.unique = unique;
        f.get = [member](const Record& r) { return FieldTraits<T>::toColumn(static_cast<const R&>(r).*member); };
        f.set = [member](Record& r, const QVariant& v) { static_cast<R&>(r).*member = FieldTraits<T>::fromColumn(v); };
        f.copy = [member](Record& to, const Record& from) {
            static_cast<R&>(to).*member = static_cast<const R&>(from).*member;
        };
        f.value = [member](const Record& r) { return viewValue(static_cast<const R&>(r).*member); };
        m_type.fields.push_back(std::move(f));
        return *this;
    }

    // A large text read from the store on first use (declared with TL_LAZY_FIELD).
    template <class T>
    EntityBuilder& lazyField(const QString& name, T R::*member) {
        field(name, member);
        FieldSpec& f = m_type.fields.back();
        f.lazy = true;
        f.get = [member](const Record& r) {
            r.loadLazyFields();
            return FieldTraits<T>::toColumn(static_cast<const R&>(r).*member);
        };
        f.copy = [member](Record& to, const Record& from) {
            from.loadLazyFields();
            to.loadLazyFields();
            static_cast<R&>(to).*member = static_cast<const R&>(from).*member;
        };
        return *this;
    }

    // The field declared last counts events (see FieldSpec::counter).
    EntityBuilder& counter() {
        m_type.fields.back().counter = true;
        return *this;
    }

    // Rows of this type are read on demand (a table too big to read when the store opens).
    EntityBuilder& onDemand() {
        m_type.onDemand = true;
        return *this;
    }
    // An index on these columns for a query that runs often.
    EntityBuilder& index(const QStringList& columns) {
        m_type.indexes.push_back(columns);
        return *this;
    }

    // A to-one relationship whose inverse is the parent's list `inverse`
    // (pass nullptr for a relationship without inverse).
    template <class P>
    EntityBuilder& toOne(const QString& name, P* R::*member, QList<R*> P::*inverse, DeleteRule rule) {
        FieldSpec f;
        f.name = name;
        f.column = ColumnType::Integer;
        f.target = [] { return &P::entityType(); };
        f.deleteRule = rule;
        f.get = [member](const Record& r) {
            const P* p = static_cast<const R&>(r).*member;
            return p && p->persistentID() ? QVariant(p->persistentID()) : QVariant();
        };
        f.set = nullptr; // resolved by the store, which knows the parent rows
        f.copy = nullptr;
        f.parent = [member](const Record& r) -> Record* { return static_cast<const R&>(r).*member; };
        f.value = f.get;
        f.link = [member, inverse](Record& r, Record* parent) {
            auto& child = static_cast<R&>(r);
            P* newParent = static_cast<P*>(parent);
            P*& slot = child.*member;
            if (slot == newParent) return;
            if (inverse && slot) (slot->*inverse).removeOne(&child);
            slot = newParent;
            if (inverse && newParent) (newParent->*inverse).append(&child);
        };
        m_type.fields.push_back(std::move(f));
        return *this;
    }

    // To-many relationships (deleted in cascade with their parent).
    template <class C>
    EntityBuilder& toMany(QList<C*> R::*member) {
        auto previous = m_type.children;
        m_type.children = [previous, member](const Record& r) {
            auto out = previous(r);
            for (C* c : static_cast<const R&>(r).*member) out.push_back(c);
            return out;
        };
        return *this;
    }

    EntityType build() { return std::move(m_type); }

private:
    EntityType m_type;
};

// A persisted field: member with its declared default, getter and observed setter.
#define TL_FIELD(Type, name, Setter, ...)                                                                    \
public:                                                                                                       \
    const Type& name() const { return m_##name; }                                                             \
    void Setter(const Type& value) {                                                                          \
        if (m_##name == value) return;                                                                        \
        aboutToChange();                                                                                      \
        m_##name = value;                                                                                     \
        markChanged();                                                                                        \
    }                                                                                                         \
                                                                                                              \
private:                                                                                                      \
    Type m_##name __VA_OPT__(= __VA_ARGS__);                                                                  \
                                                                                                              \
public:

// A persisted large text, read from the store on first use.
#define TL_LAZY_FIELD(Type, name, Setter, ...)                                                               \
public:                                                                                                       \
    /* A copy: the store may let go of an unused text (see releaseUnusedTexts). */                            \
    Type name() const {                                                                                       \
        loadLazyFields();                                                                                     \
        return m_##name;                                                                                      \
    }                                                                                                         \
    void Setter(const Type& value) {                                                                          \
        loadLazyFields();                                                                                     \
        if (m_##name == value) return;                                                                        \
        aboutToChange();                                                                                      \
        m_##name = value;                                                                                     \
        markChanged();                                                                                        \
    }                                                                                                         \
                                                                                                              \
private:                                                                                                      \
    Type m_##name __VA_OPT__(= __VA_ARGS__);                                                                  \
                                                                                                              \
public:

// A to-one relationship with its inverse list `ParentType::m_<inverse>` kept in step.
#define TL_TO_ONE(ParentType, name, Setter, inverse)                                                          \
public:                                                                                                       \
    ParentType* name() const { return m_##name; }                                                             \
    void Setter(ParentType* value) {                                                                          \
        if (m_##name == value) return;                                                                        \
        aboutToChange();                                                                                      \
        relink(this, m_##name, value, &ParentType::m_##inverse);                                              \
        adopt(value);                                                                                         \
        markChanged();                                                                                        \
    }                                                                                                         \
                                                                                                              \
private:                                                                                                      \
    ParentType* m_##name = nullptr;                                                                           \
                                                                                                              \
public:

// The child list of a to-many relationship (read-only; children are linked by their own setter).
#define TL_TO_MANY(ChildType, name)                                                                           \
public:                                                                                                       \
    const QList<ChildType*>& name() const {                                                                   \
        loadChildren();                                                                                       \
        return m_##name;                                                                                      \
    }                                                                                                         \
                                                                                                              \
private:                                                                                                      \
    QList<ChildType*> m_##name;                                                                               \
    friend class ChildType;                                                                                   \
                                                                                                              \
public:
