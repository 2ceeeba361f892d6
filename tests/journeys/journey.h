#pragma once
// What the journeys start from: the program itself, launched in a process
// of ours the way main() launches it, over a home folder of the test's own
// (its store file, preferences and data), with a clock the test moves and a
// chat-completions server on the loopback interface set up as the student's
// AI connection. The server answers every study task from a script of one
// small course.
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/qqmlregistration.h>

#include <memory>

class FakeHttpServer;
class ModelContext;
class QQmlApplicationEngine;
class ScopedMemoryKeyStore;

class Journey : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickWindow* window READ window NOTIFY windowChanged)
    Q_PROPERTY(QString storePath READ storePath NOTIFY windowChanged)
    Q_PROPERTY(QDateTime now READ now NOTIFY nowChanged)
public:
    explicit Journey(QObject* parent = nullptr);
    ~Journey() override;

    QQuickWindow* window() const { return m_window; }
    QString storePath() const;
    QDateTime now() const { return m_now; }

    // Makes home number `n` (1, 2, …) the process's home: HOME and the XDG
    // folders point into it, preferences included. The window must be closed.
    Q_INVOKABLE void useHome(int n);
    // Starts the program in the current home with `switches` after its name,
    // as main() does (start-up, then the window); the window, or null.
    Q_INVOKABLE QQuickWindow* launch(const QStringList& switches = {});
    // Ends the program as a quit does: what is pending is saved, the window
    // and the store are closed.
    Q_INVOKABLE void quit();

    // The clock stands at `now` (local time) until moved.
    Q_INVOKABLE void setNow(const QDateTime& now);
    Q_INVOKABLE void moveDays(int days);
    Q_INVOKABLE void moveMinutes(int minutes);

    // A key press and release into the program's window, and typed text.
    Q_INVOKABLE void key(int key, int modifiers = 0);
    Q_INVOKABLE void type(const QString& text);

    // A folder named `name` in the home with a course's files: a PDF with a
    // text layer, a scanned page, a word-processor document, slides and, when
    // espeak-ng is installed, a spoken recording. The number of files.
    Q_INVOKABLE int writeCourseFolder(const QString& name);
    Q_INVOKABLE QString homePath(const QString& relative = {}) const;

    // The chat requests the AI server has taken, and the user message of one.
    Q_INVOKABLE int aiRequests() const;
    Q_INVOKABLE QString aiPrompt(int index) const;
    // The AI server's address (".../v1"), and the key it asks for from now
    // on ("Authorization: Bearer <key>"); every request without it is refused.
    Q_INVOKABLE QString aiServerURL() const;
    Q_INVOKABLE void demandKey(const QString& key);
    // The current home without the AI connection: the student adds it.
    Q_INVOKABLE void forgetConnection();

    // Input at the display, as a student gives it: XTEST events through
    // xdotool, taken by whichever window the window manager gave the focus.
    // Each returns whether xdotool ran and succeeded.
    // Moves the pointer to the middle of `item` and clicks there.
    Q_INVOKABLE bool click(QQuickItem* item);
    // Presses keys by their X names ("ctrl+comma", "Tab", "Return").
    Q_INVOKABLE bool press(const QString& keys);
    // Types `text`.
    Q_INVOKABLE bool write(const QString& text);
    // The file chooser (the program's own dialog) while one shows: its title, else "".
    Q_INVOKABLE QString chooserTitle() const;

signals:
    void windowChanged();
    void nowChanged();

private:
    void setUpConnection();

    QTemporaryDir m_root;
    int m_home = 0;
    QDateTime m_now;
    std::unique_ptr<ScopedMemoryKeyStore> m_keys;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<ModelContext> m_store;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QByteArray m_key;
};
