#pragma once
// Conditions on record fields for store queries. A condition compiles to an SQL
// WHERE clause with bound parameters, for the rows in the file, and tests a
// record in memory, for records with unsaved changes; both give the same answer.
//
//   ctx->fetch<AIUsage>(Where::ge("date", monthStart) && Where::eq("success", true));
//
// Field names are those of the record type's description (its column names);
// values are given in the field's own type (a date, a text, a record for a
// to-one relationship) and compared as the store writes them.
#include "record.h"

#include <QSet>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class Where {
public:
    enum class Op { All, Eq, Ne, Lt, Le, Gt, Ge, In, IsNull, NotNull, And, Or };

    // Every record.
    Where() = default;

    template <class V>
    static Where eq(const QString& field, const V& v) { return compare(Op::Eq, field, column(v)); }
    template <class V>
    static Where ne(const QString& field, const V& v) { return compare(Op::Ne, field, column(v)); }
    template <class V>
    static Where lt(const QString& field, const V& v) { return compare(Op::Lt, field, column(v)); }
    template <class V>
    static Where le(const QString& field, const V& v) { return compare(Op::Le, field, column(v)); }
    template <class V>
    static Where gt(const QString& field, const V& v) { return compare(Op::Gt, field, column(v)); }
    template <class V>
    static Where ge(const QString& field, const V& v) { return compare(Op::Ge, field, column(v)); }
    template <class V>
    static Where in(const QString& field, const QList<V>& values) {
        Where w(Op::In, field);
        for (const V& v : values) w.m_values << column(v);
        w.indexValues();
        return w;
    }
    static Where isNull(const QString& field) { return Where(Op::IsNull, field); }
    static Where notNull(const QString& field) { return Where(Op::NotNull, field); }

    friend Where operator&&(Where a, Where b) { return combine(Op::And, std::move(a), std::move(b)); }
    friend Where operator||(Where a, Where b) { return combine(Op::Or, std::move(a), std::move(b)); }

    bool isAll() const { return m_op == Op::All; }
    // The clause for `type`, appending the values it binds; throws StoreError for an unknown field.
    QString sql(const EntityType& type, QVariantList& binds) const;
    // Whether a record of `type` passes.
    bool test(const EntityType& type, const Record& r) const;

private:
    Where(Op op, QString field) : m_op(op), m_field(std::move(field)) {}
    static Where compare(Op op, const QString& field, QVariant v) {
        Where w(op, field);
        w.m_values << std::move(v);
        return w;
    }
    static Where combine(Op op, Where a, Where b);
    // For a list of whole numbers (identifiers, mostly): a hash set, so that
    // testing pending records against a long list stays cheap.
    void indexValues();
    template <class V>
    static QVariant column(const V& v) {
        if constexpr (std::is_convertible_v<V, const Record*>)
            return v ? QVariant(static_cast<const Record*>(v)->persistentID()) : QVariant();
        else if constexpr (std::is_same_v<std::decay_t<V>, const char*> || std::is_array_v<V>)
            return QVariant(QString::fromUtf8(v));
        else if constexpr (std::is_same_v<V, int>)
            return QVariant(qint64(v));
        else
            return FieldTraits<V>::toColumn(v);
    }

    Op m_op = Op::All;
    QString m_field;
    QVariantList m_values;
    std::shared_ptr<const QSet<qint64>> m_wholeNumbers;
    std::vector<Where> m_parts;
};

// Order of a store query: by one field, ascending or descending; equal values
// keep the order of their row keys.
struct SortBy {
    QString field;
    bool descending = false;
};

struct Query {
    Where where;
    std::optional<SortBy> sort;
    std::optional<qsizetype> limit;
};
