#include "windowstate.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");

} // namespace

QString userStateFolder()
{
    // Qt names this folder only from 6.7 on. A relative setting is invalid
    // and ignored, as for the other XDG folders.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(base).filePath(QStringLiteral("brenvik-dictionary"));
}

QString windowStateFile(const QString &dictionaryFolder, const QString &programFolder)
{
    const bool portable = QFileInfo(dictionaryFolder) == QFileInfo(programFolder);
    return QDir(portable ? dictionaryFolder : userStateFolder()).filePath(QStringLiteral("window.ini"));
}

QByteArray readWindowGeometry(const QString &file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    return settings.value(GeometryKey).toByteArray();
}

Result<> writeWindowGeometry(const QString &file, const QByteArray &geometry)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(folder, QStringLiteral("the folder cannot be created"));
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(GeometryKey, geometry);
    settings.sync();
    // A damaged file read on the way is a format error, yet it is written over.
    if (settings.status() == QSettings::AccessError)
        return Fail(file, QStringLiteral("the file cannot be written"));
    return {};
}
