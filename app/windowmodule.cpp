#include "app/windowmodule.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

namespace {

// No application object exists yet to say where the program is: a name
// without a folder was found on the PATH.
QString programFolder(const char *program)
{
    QString file = QFile::decodeName(program);
    if (!file.contains(u'/') && !file.contains(QDir::separator()))
        file = QStandardPaths::findExecutable(file);
    return QFileInfo(file).canonicalPath();
}

} // namespace

Result<WindowMain> LoadWindowModule(const char *program)
{
    const QDir folder(programFolder(program));
    QString failures;
    for (const QString &candidate : {folder.filePath(QStringLiteral(WINDOW_MODULE)),
                                     folder.filePath(QStringLiteral(WINDOW_MODULE_FOLDER "/" WINDOW_MODULE))}) {
        if (!QFileInfo::exists(candidate))
            continue;
        QLibrary module(candidate);
        // Kept loaded until the program ends: the window runs from it.
        if (auto entry = reinterpret_cast<WindowMain>(module.resolve(WindowMainSymbol)))
            return entry;
        failures += module.errorString();
    }
    return Fail(Failure::Kind::Missing, folder.filePath(QStringLiteral(WINDOW_MODULE_FOLDER "/" WINDOW_MODULE)),
                failures.isEmpty() ? QStringLiteral("the window's module is not installed") : failures);
}
