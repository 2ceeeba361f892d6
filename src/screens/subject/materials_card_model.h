#pragma once
// The materials card of a subject page: the subject's files grouped by the
// folder they came from (course order), adding files and folders through the
// import job (progress per file, cancel keeps what was read), mapping one
// file, the row menu's changes (type, weight, links, show in the file
// manager, remove) and the transcription editor. Every change is saved at
// once; a failed save says so in a toast.
#include "model/cancellation.h"
#include "model/job.h"
#include "model/material.h"
#include "model/record_list_model.h"
#include "screens/subject/editor_paragraphs.h"
#include "shell/screen_model.h"

#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QQuickTextDocument>
#include <QSet>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class Material;
class Subject;

// The materials of one subject in course order, with what each row shows.
// A row that begins a folder carries the folder's header (folderCount > 0).
class MaterialRows : public RecordListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the materials card's model")
public:
    enum Role {
        DetailLineRole = kFirstExtraRole,
        BadgeTextRole,
        BadgeToneRole,
        FailedRole,
        BusyRole,
        KindLabelRole,
        FolderHeaderRole,
        FolderCountRole,
        FirstSectionRole,
        LinkableRole,
        MappedRole,
        HasOriginalRole
    };
    MaterialRows(ModelContext* store, qint64 subjectID, const QSet<qint64>* busy, QObject* parent = nullptr);

    // The length of the material's working text, read by the store for files
    // whose text is not in memory.
    qsizetype characters(const Material& material) const;

protected:
    QHash<int, QByteArray> extraRoleNames() const override;
    QVariant extraData(const Record& record, int role) const override;
    // A file's neighbours decide its header; a partner's name its details.
    QStringList dependencies() const override { return {QStringLiteral("Material")}; }

private:
    qint64 m_subjectID;
    const QSet<qint64>* m_busy;
    // Working-text lengths of the stored rows, read once; changed records count their own text.
    QHash<qint64, qsizetype> m_storedLengths;
    QSet<qint64> m_changed;
};

class MaterialsCardModel : public ScreenModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double subjectID READ subjectIDNumber WRITE setSubjectIDNumber NOTIFY subjectChanged FINAL)
    Q_PROPERTY(MaterialRows* rows READ rows NOTIFY subjectChanged FINAL)
    // "1 file", "12 files".
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged FINAL)
    // The reading line while files are added ("" otherwise).
    Q_PROPERTY(QString activity READ activity NOTIFY activityChanged FINAL)
    Q_PROPERTY(bool importing READ importing NOTIFY activityChanged FINAL)
    Q_PROPERTY(QVariantList kindChoices READ kindChoices CONSTANT FINAL)
    Q_PROPERTY(QVariantList weightChoices READ weightChoices CONSTANT FINAL)
    // The transcription editor: the material in it (0: closed) and its note;
    // the text it opens with, read from the file off the GUI thread (loading
    // meanwhile: nothing to edit or save yet).
    Q_PROPERTY(double editingID READ editingIDNumber NOTIFY editingChanged FINAL)
    Q_PROPERTY(QString editorNote READ editorNote NOTIFY editingChanged FINAL)
    Q_PROPERTY(QString editorText READ editorText NOTIFY editorTextChanged FINAL)
    Q_PROPERTY(bool editorLoading READ editorLoading NOTIFY editorTextChanged FINAL)
public:
    explicit MaterialsCardModel(QObject* parent = nullptr) : ScreenModel(parent) {}
    ~MaterialsCardModel() override;

    double subjectIDNumber() const { return double(m_subjectID); }
    void setSubjectIDNumber(double id);
    Subject* subject() const;
    MaterialRows* rows() const { return m_rows; }
    QString countText() const;
    static QString countText(qsizetype files);
    QString activity() const;
    bool importing() const { return m_import && m_import->isRunning(); }
    Job* importJob() const { return m_import; }
    static QVariantList kindChoices();
    static QVariantList weightChoices();
    double editingIDNumber() const { return double(m_editingID); }
    QString editorNote() const;
    QString editorText() const { return m_editorText; }
    bool editorLoading() const { return m_editorRead != nullptr; }

    // Adds files and folders to the subject (one import at a time; refused, false, while one runs).
    Q_INVOKABLE bool addFiles(const QList<QUrl>& urls);
    Q_INVOKABLE void cancelImport();
    // The file chooser (a FileChooser::Kind: files and folders, files, or a
    // folder); adds what was chosen.
    Q_INVOKABLE void pickFiles(int kind);
    // Maps one file into the study map, its row busy meanwhile.
    Q_INVOKABLE void mapMaterial(qint64 materialID);
    Q_INVOKABLE bool isBusy(qint64 materialID) const { return m_busy.contains(materialID); }

    // The row menu.
    Q_INVOKABLE void setKind(qint64 materialID, const QString& kindRaw);
    Q_INVOKABLE void setWeight(qint64 materialID, double weight);
    // Other materials of the link kinds: [{ id, name }] in the subject's order.
    Q_INVOKABLE QVariantList linkTargets(qint64 materialID) const;
    // Pairs two materials; their former partners let go of them.
    Q_INVOKABLE void link(qint64 materialID, qint64 partnerID);
    Q_INVOKABLE void unlink(qint64 materialID);
    // Shows the program's copy of the file, selected, in the file manager.
    Q_INVOKABLE void showOriginal(qint64 materialID);
    // Removes the material, its copy in the material folder and its partner's link to it.
    Q_INVOKABLE void remove(qint64 materialID);

    // The editor.
    Q_INVOKABLE void openEditor(qint64 materialID);
    Q_INVOKABLE QString originalText() const;
    // Puts the editor's text (or, restoring, the text read from the file)
    // into the text editor's document, a long paragraph in pieces (see
    // EditorParagraphs).
    Q_INVOKABLE void fillEditor(QQuickTextDocument* document, bool original);
    void fillEditor(QTextDocument* document, bool original);
    // The text the editor's document stands for: its pieces joined again.
    QString editedText(const QTextDocument* document) const { return m_editorParagraphs.text(document); }
    // Stores the text (as a correction unless it is the extracted text) and
    // closes the editor; false, with the editor open, when saving failed or
    // the material's text is still being read.
    Q_INVOKABLE bool saveEditor(const QString& text);
    // The same with the text of the editor's document.
    Q_INVOKABLE bool saveEditorDocument(QQuickTextDocument* document);
    Q_INVOKABLE void closeEditor();

    Material* material(qint64 materialID) const;

signals:
    void subjectChanged();
    void countChanged();
    void activityChanged();
    void editingChanged();
    void editorTextChanged();

protected:
    void start() override;

private:
    void reload();
    void importFinished(Job* job, qsizetype before);
    void setBusy(qint64 materialID, bool on);
    void save() const;
    void readEditorTexts(const Material& edited);
    void showEditorTexts(const QString& text, const QString& original);
    void stopEditorRead();

    qint64 m_subjectID = 0;
    MaterialRows* m_rows = nullptr;
    QSet<qint64> m_busy;
    QPointer<Job> m_import;
    qint64 m_editingID = 0;
    QString m_editorText;
    QString m_editorOriginal;
    EditorParagraphs m_editorParagraphs;
    // The texts of the material being edited, as the file holds them.
    std::unique_ptr<QFutureWatcher<StoredMaterialTexts::Texts>> m_editorRead;
    CancellationSource m_editorCancel;
};
