#include "instance/socketpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;

} // namespace

Result<QString> InstanceSocketPath()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Qt makes the fallback with the user's name, owner-only, and checks
    // that it is the user's own before handing it out.
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return Fail(Failure::Kind::Missing, QString(),
                    QStringLiteral("no runtime folder of the user's own for the program's socket"));
    return QDir(runtime).filePath(QStringLiteral("brenvik-dictionary/instance"));
}

Result<> MakeSocketFolder(const QString &socketPath)
{
    const QString folder = QFileInfo(socketPath).path();
    QDir maker;
    if (!QFileInfo(folder).isDir() && !maker.mkdir(folder, OwnerOnly) && !QFileInfo(folder).isDir())
        return Fail(Failure::Kind::CannotWrite, folder, QStringLiteral("the folder cannot be made"));
    // One left by an older copy, or made by hand, may be open to others.
    if (!QFile::setPermissions(folder, OwnerOnly))
        return Fail(Failure::Kind::CannotWrite, folder, QStringLiteral("the folder cannot be closed to other users"));
    return {};
}
