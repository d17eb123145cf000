#pragma once

#include <QByteArrayView>
#include <QString>

/// Takes input both as a line a running program reads and as a word a later
/// start hands over (UTF-8, as a command line is). A line accepted asks for a
/// word whose own request asks for it again; a word's request, when it is not
/// refused as bad input, is one line that asks for that very word. Returns
/// the first of these that failed, or an empty string.
QString CheckRequest(QByteArrayView input);
