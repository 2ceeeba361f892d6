#pragma once
// A home of the bench's own for the program's data and settings, so that a
// measurement never reads or writes the user's: make it before the
// application object and keep it for the bench's run.
#include <QByteArray>
#include <QTemporaryDir>

namespace bench {

struct PrivateHome {
    QTemporaryDir dir;
    PrivateHome() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME"}) qputenv(name, dir.path().toUtf8());
    }
};

} // namespace bench
