#pragma once

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

// Test files are bytes: CR LF and TAB spelt out, compared whole.

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable: ") + file.errorString().toUtf8() + '>';
    return file.readAll();
}

/// The file's bytes, or what stands in its place.
inline QByteArray describeFile(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return "<folder>";
    if (!info.exists())
        return "<missing>";
    return readBytes(path);
}

/// Why result failed; empty when it did not, so that a check's message may
/// ask it either way.
template<typename Result>
QString reasonOf(const Result &result)
{
    return result ? QString() : result.error().detail;
}
