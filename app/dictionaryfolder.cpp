#include "app/dictionaryfolder.h"

#include "domain/direction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QStringList dictionaryFiles()
{
    QStringList files;
    for (const Direction &direction : Direction::All)
        files.append(direction.fileName());
    return files;
}

} // namespace

Result<QString> chooseDictionaryFolder(const QString &programFolder, const QString &userFolder,
                                       const QString &starterFolder)
{
    for (const QString &name : dictionaryFiles()) {
        if (QFileInfo::exists(QDir(programFolder).filePath(name)))
            return programFolder;
    }

    if (userFolder.isEmpty())
        return Fail(Failure::Kind::Missing, QString(),
                    QStringLiteral("the system names no folder for the user's data"));
    const QFileInfo folder(userFolder);
    if (folder.exists() && !folder.isDir())
        return Fail(Failure::Kind::CannotWrite, userFolder, QStringLiteral("a file stands where the folder should be"));
    if (!QDir().mkpath(userFolder))
        return Fail(Failure::Kind::CannotWrite, userFolder, QStringLiteral("the folder cannot be created"));

    for (const QString &name : dictionaryFiles()) {
        const QString target = QDir(userFolder).filePath(name);
        const QString starter = QDir(starterFolder).filePath(name);
        if (QFileInfo::exists(target) || !QFileInfo::exists(starter))
            continue;
        // The copy goes to a temporary file renamed into place, so a failed
        // one leaves no half file behind.
        QFile source(starter);
        if (!source.copy(target)) {
            // Another copy of the program starting at the same moment may have
            // made it first; a file already there is the user's.
            if (QFileInfo::exists(target))
                continue;
            return Fail(Failure::Kind::CannotRead, starter, source.errorString());
        }
        // The installed copy may be read-only; the user's own must not be.
        QFile::setPermissions(target, QFile::permissions(target) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return userFolder;
}

QString dictionaryToRead(const QString &programFolder, const QString &userFolder, const QString &starterFolder,
                         const QString &fileName)
{
    for (const QString &name : dictionaryFiles()) {
        if (QFileInfo::exists(QDir(programFolder).filePath(name)))
            return QDir(programFolder).filePath(fileName);
    }
    QString users = QDir(userFolder).filePath(fileName);
    if (!userFolder.isEmpty() && QFileInfo::exists(users))
        return users;
    return QDir(starterFolder).filePath(fileName);
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
