#pragma once
// Runs the real tolvi-study program as a child process in a home of its own:
// a temporary HOME with private data, config and runtime folders, no display.
// The wait keeps the test's event loop turning, so servers of the test answer.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
    QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
};

class ProgramHome {
public:
    ProgramHome() {
        for (const char* sub : {"data", "config", "runtime", ".local/bin"}) QDir(m_dir.path()).mkpath(QLatin1String(sub));
        QFile::setPermissions(path("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path(const QString& sub = {}) const { return sub.isEmpty() ? m_dir.path() : m_dir.filePath(sub); }
    QString dataFolder() const { return path("data/Tolvi Study"); }
    QString storePath() const { return dataFolder() + QStringLiteral("/study.store"); }
    // The program's preferences file ($XDG_CONFIG_HOME/Tolvi Study/).
    QString settingsPath() const { return path("config/Tolvi Study/Tolvi Study.conf"); }
    // The user's own tool folder ($HOME/.local/bin), first on the program's
    // PATH, for stand-in tools.
    QString binFolder() const { return path(".local/bin"); }

    // The program's preferences, as it reads them.
    std::unique_ptr<QSettings> settings() const {
        return std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat);
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", path());
        env.insert("XDG_DATA_HOME", path("data"));
        env.insert("XDG_CONFIG_HOME", path("config"));
        env.insert("XDG_RUNTIME_DIR", path("runtime"));
        env.insert("PATH", binFolder() + QLatin1Char(':') + env.value("PATH"));
        // The system's language is the plain C locale, whatever the machine's.
        env.insert("LC_ALL", "C.UTF-8");
        env.remove("LANGUAGE");
        // No display, and no keyring: the providers of a run are set up by the test.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
            env.remove(name);
        return env;
    }

    ProgramRun run(const QStringList& arguments, int timeoutMs = 60000, const QString& workingFolder = {}) const {
        return runIn(environment(), arguments, timeoutMs, workingFolder);
    }

    // run() in an environment of the test's making (environment() changed).
    ProgramRun runIn(const QProcessEnvironment& env, const QStringList& arguments, int timeoutMs = 60000,
                     const QString& workingFolder = {}) const {
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(workingFolder.isEmpty() ? path() : workingFolder);
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        process.start(QStringLiteral(TOLVI_STUDY_PROGRAM), arguments);
        loop.exec();
        ProgramRun run;
        run.finished = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    // Runs the program with its window (on the display the test has, else
    // offscreen) until its standard output holds `lines` lines, then asks it to
    // end as a desktop session would (SIGTERM) and waits for it.
    ProgramRun runWindow(const QStringList& arguments, int lines, int timeoutMs = 60000) const {
        QProcessEnvironment env = environment();
        const QProcessEnvironment outer = QProcessEnvironment::systemEnvironment();
        if (outer.contains("DISPLAY")) env.insert("DISPLAY", outer.value("DISPLAY"));
        else env.insert("QT_QPA_PLATFORM", "offscreen");
        QProcess process;
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(path());
        QByteArray out;
        QEventLoop loop;
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
            out += process.readAllStandardOutput();
            if (out.count('\n') >= lines) loop.quit();
        });
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        process.start(QStringLiteral(TOLVI_STUDY_PROGRAM), arguments);
        loop.exec();
        process.terminate();
        ProgramRun run;
        run.finished = process.waitForFinished(15000) && process.exitStatus() == QProcess::NormalExit;
        if (!run.finished) process.kill();
        run.exitCode = process.exitCode();
        run.out = QString::fromUtf8(out + process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

private:
    QTemporaryDir m_dir;
};
