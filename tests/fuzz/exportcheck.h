#pragma once

#include <QByteArrayView>
#include <QString>

/// Puts input in folder as a dictionary file, reads it as the export does and
/// exports what was read as TSV and as StarDict. Any bytes read as a table;
/// both exports are written, with an entry for each line with a head word,
/// and the TSV holds each as one line of UTF-8 with one TAB. Returns the
/// first of these that failed, or an empty string.
QString CheckKvxExport(const QString &folder, QByteArrayView input);
