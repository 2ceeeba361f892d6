#pragma once
// Small helpers for tests that run stand-in executables.
#include <QDir>
#include <QFile>
#include <QString>

// Writes an executable shell script `name` into `folder` and returns its path.
inline QString writeScript(const QString& folder, const QString& name, const QString& body)
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write("#!/bin/sh\n");
    file.write(body.toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    return path;
}

inline QString readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QByteArray& value) : m_name(name), m_had(qEnvironmentVariableIsSet(name))
    {
        m_old = qgetenv(name);
        qputenv(name, value);
    }
    static ScopedEnv unset(const char* name)
    {
        ScopedEnv env(name, QByteArray());
        qunsetenv(name);
        return env;
    }
    ScopedEnv(ScopedEnv&& other) noexcept : m_name(other.m_name), m_had(other.m_had), m_old(other.m_old)
    {
        other.m_name = nullptr;
    }
    ~ScopedEnv()
    {
        if (!m_name)
            return;
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};
