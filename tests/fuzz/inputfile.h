#pragma once

// The files the checks write a fuzz input to and read their results from.

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

inline bool writeInput(const QString &path, QByteArrayView input)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(input.data(), input.size()) == input.size();
}

/// The file's bytes; none when it cannot be read.
inline QByteArray readBack(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
