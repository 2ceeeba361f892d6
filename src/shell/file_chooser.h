#pragma once
// The program's file and folder choosers, one service for every screen that
// asks for files, a folder or a place to save. Where the desktop offers its
// own chooser through the freedesktop portal (org.freedesktop.portal.FileChooser
// on the session bus), that one is shown; elsewhere, and whenever the portal
// fails, the program draws Qt's own dialog, which needs neither a platform
// theme nor a QML module.
//
// The portal chooses either files or folders in one trip; the program's own
// dialog takes both together (a folder is taken, not entered, by Open; a
// double click enters it). `mixesFilesAndFolders` tells which a screen has.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;
class QWindow;

class FileChooser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool mixesFilesAndFolders READ mixesFilesAndFolders NOTIFY chooserChanged FINAL)
public:
    enum Kind {
        FilesAndFolders,   // several files and folders together, where the chooser can
        Files,             // several files
        Folder,            // one folder
        OpenFile,          // one file
        SaveFile,          // the name of a file to write
    };
    Q_ENUM(Kind)

    struct Request {
        Kind kind = Files;
        QString title;
        QString acceptLabel;       // the accept button's text; empty keeps the chooser's own
        QStringList nameFilters;   // in Qt's form, "Subject file (*.json)"
        QString folder;            // where the chooser opens; empty or missing: the home folder
        QString fileName;          // the name proposed when saving
    };
    // Runs with what was chosen; never runs when the student cancels.
    using Done = std::function<void(const QList<QUrl>&)>;

    // The one instance, shared by C++ and every QML engine of the process.
    static FileChooser* instance();
    static FileChooser* create(QQmlEngine*, QJSEngine*);

    // Shows the chooser for `request` over the program's window and returns at
    // once; `done` runs on the GUI thread, unless `receiver` is gone by then.
    void choose(const Request& request, QObject* receiver, Done done);

    bool mixesFilesAndFolders() const { return !m_portal; }
    bool usesPortal() const { return m_portal; }

    // The bus name asked for the portal, asked again (tests give their own).
    void setPortalService(const QString& service);

signals:
    void chooserChanged();

private:
    explicit FileChooser(QObject* parent = nullptr);
    void probePortal();
    void setPortal(bool on);
    void askPortal(const Request& request, QObject* receiver, const Done& done);
    void openOwnDialog(const Request& request, QObject* receiver, const Done& done);

    QString m_service;
    bool m_portal = false;
    int m_requests = 0;
};
