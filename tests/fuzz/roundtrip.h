#pragma once

#include <QByteArrayView>
#include <QString>

/// Puts input at path as a dictionary file and runs it through the store. It
/// must read; rewritten without a change it must read back as the same table;
/// and a file without blank lines that ends in CR LF must come back byte for
/// byte. Returns the first of these that failed, or an empty string.
QString CheckRoundTrip(const QString &path, QByteArrayView input);
