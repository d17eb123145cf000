#pragma once

#include "import/prepareimport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

/// A file of a source read whole.
struct SourceFile
{
    QString path;
    QByteArray bytes;
};

/// The whole file at path; a failure naming it when it cannot be read.
Result<SourceFile> ReadSourceFile(const QString &path);

/// The first of the candidate files that exists, unpacked when its name ends
/// in .gz or .dz; a failure naming what is missing when none exists.
Result<SourceFile> ReadSourcePart(const QStringList &candidates);

/// The file name for messages: the last part of the path only.
QString FileName(const QString &path);

/// The lines of bytes, each without its LF and a CR before it.
QList<QByteArrayView> SplitLines(QByteArrayView bytes);

/// Strict UTF-8; false when bytes are not UTF-8 text.
bool DecodeUtf8(QByteArrayView bytes, QString &text);
