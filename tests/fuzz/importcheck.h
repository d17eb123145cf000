#pragma once

#include <QByteArrayView>
#include <QString>

/// Puts input in folder as the files of a dictd or StarDict source and
/// prepares it for import. The first byte picks the kind and the files that
/// are packed; the rest is the files' bytes, divided by "\n--\n". A source
/// refused must be refused with its file and a reason, not as cancelled; one
/// prepared must give each entry as one Windows-1252 line under a head word
/// lower-cased and trimmed. Returns the first of these that failed, or an
/// empty string.
QString CheckPreparedImport(const QString &folder, QByteArrayView input);
