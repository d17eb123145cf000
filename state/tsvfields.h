#pragma once

#include "store/failure.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The per-user lists are UTF-8 lines of TAB-separated fields, as a
// spreadsheet or a flash-card program reads them without being told how;
// the quoting is store/tsvcodec.h's.

/// One line of fields, LF-terminated: TABs and line breaks inside a field
/// become spaces, and a field holding a double quote is quoted with its
/// quotes doubled.
QByteArray TsvLine(const QStringList &fields);

/// The fields of each record of bytes, undoing TsvLine; every record must
/// have fieldCount fields. Fails naming path and the line that is not so.
Result<QList<QStringList>> TsvRecords(QByteArrayView bytes, qsizetype fieldCount, const QString &path);

/// The file's bytes; none when it does not exist yet.
Result<QByteArray> ReadIfPresent(const QString &path);
