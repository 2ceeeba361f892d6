#pragma once
// The search palette's rules: the query, the shared keyboard-and-mouse
// selection, which block shows (hits, recent searches or nothing), the hits
// with their matches marked, the count line, and what choosing a hit or a
// recent search does. The palette QML holds only layout and bindings.
#include "model/search_index.h"
#include "search_hit_rows.h"

#include "shell/screen_model.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class QSettings;

class SearchPaletteModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
    // "results" (2 or more characters), "recent" or "none".
    Q_PROPERTY(QString mode READ mode NOTIFY resultsChanged)
    // One map per hit: group, header (localized, empty unless the group starts
    // here), title, sub, titleHtml, subHtml (matches in bold), accessibleName
    // ("title, sub, group"), glyph, accent.
    Q_PROPERTY(QVariantList hits READ hitRows NOTIFY resultsChanged)
    // The same rows as a list model that the palette's rows follow in place.
    Q_PROPERTY(SearchHitRows* hitModel READ hitModel CONSTANT)
    Q_PROPERTY(QStringList recent READ recent NOTIFY resultsChanged)
    Q_PROPERTY(QString countText READ countText NOTIFY resultsChanged)
    // The library's texts are still being read: the hits follow.
    Q_PROPERTY(bool searching READ searching NOTIFY resultsChanged)
public:
    explicit SearchPaletteModel(QObject* parent = nullptr);

    QString query() const { return m_query; }
    void setQuery(const QString& query);
    int selected() const { return m_selected; }
    void setSelected(int index);
    QString mode() const;
    QVariantList hitRows() const { return m_rows.rows(); }
    SearchHitRows* hitModel() { return &m_rows; }
    QStringList recent() const { return m_recent; }
    QString countText() const;
    bool searching() const { return m_searching; }

    // The keys of the palette.
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void activate();  // Return
    Q_INVOKABLE void close();     // Escape
    // A click on a hit row or a recent-search row.
    Q_INVOKABLE void chooseHit(int index);
    Q_INVOKABLE void chooseRecent(int index);
    Q_INVOKABLE void clearRecent();

    // The user-defaults file used for recent searches (tests).
    void setUserDefaults(QSettings* settings) {
        m_settings = settings;
        refresh();
    }
    // `text` with every occurrence of `query` in bold, HTML-escaped.
    static QString highlighted(const QString& text, const QString& query);

signals:
    void queryChanged();
    void selectedChanged();
    void resultsChanged();

protected:
    void start() override;

private:
    void refresh();
    int entryCount() const;
    QString storedRecent() const;
    QVariantList describeRows() const;
    void storeRecent(const QString& value);
    void runAction(const search::Hit& hit);

    QSettings* m_settings = nullptr;
    QString m_query;
    int m_selected = 0;
    QList<search::Hit> m_hits;
    SearchHitRows m_rows;
    QStringList m_recent;
    bool m_searching = false;
};
