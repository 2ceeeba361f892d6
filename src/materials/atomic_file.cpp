#include "materials/atomic_file.h"

#include "ai/ai_types.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

void replaceFile(const QString& path, const QByteArray& bytes, const QString& failure)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // commit() does not notice when the buffered bytes could not all be
    // written (a full disk): it would put the cut-off file in place. flush()
    // does notice, and the file is then left uncommitted and discarded.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() || !file.commit())
        throw SystemError(SystemError::Domain::file, file.error(), failure + QStringLiteral(": ") + file.errorString());
}
