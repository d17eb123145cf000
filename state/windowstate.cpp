#include "state/windowstate.h"

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QRect>
#include <QSettings>

namespace {

const QString GeometryKey = QStringLiteral("window/geometry");

// Whether geometry holds every field QWidget::saveGeometry() writes.
// restoreGeometry() reads missing ones as zeros and would place the window
// anywhere, at any size.
bool wholeGeometry(const QByteArray &geometry)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    qint32 screen = 0;
    quint8 maximized = 0;
    quint8 fullScreen = 0;
    stream >> magic >> major >> minor >> frame >> normal >> screen >> maximized >> fullScreen;
    qint32 screenWidth = 0;
    if (major > 1)
        stream >> screenWidth;
    QRect client;
    if (major > 2)
        stream >> client;
    return magic == 0x1D9D0CB && stream.status() == QDataStream::Ok && frame.isValid() && normal.isValid();
}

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
    const bool portable =
        QDir::cleanPath(QDir(dictionaryFolder).absolutePath()) == QDir::cleanPath(QDir(programFolder).absolutePath());
    return QDir(portable ? dictionaryFolder : userStateFolder()).filePath(QStringLiteral("window.ini"));
}

QByteArray readWindowGeometry(const QString &file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        return {};
    const QByteArray geometry = settings.value(GeometryKey).toByteArray();
    return wholeGeometry(geometry) ? geometry : QByteArray();
}

Result<> writeWindowGeometry(const QString &file, const QByteArray &geometry)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!QDir().mkpath(folder))
        return Fail(Failure::Kind::CannotWrite, folder, QStringLiteral("the folder cannot be created"));
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(GeometryKey, geometry);
    settings.sync();
    // A damaged file read on the way is a format error, yet it is written over.
    if (settings.status() == QSettings::AccessError)
        return Fail(Failure::Kind::CannotWrite, file, QStringLiteral("the file cannot be written"));
    return {};
}
