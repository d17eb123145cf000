#pragma once

#include <QByteArray>
#include <QByteArrayView>

/// The head word of a dictd record, and where the lines after its head line
/// start in its text.
struct DictdHead
{
    QByteArrayView word;
    qsizetype linesFrom = 0;
};

/// The head word a record's text starts with, before its pronunciation and
/// part of speech ("Adam's apple /ˈadəm/ <n>"), when dictd would look it up
/// by indexWord (letters and digits alike but for their case); otherwise
/// indexWord, and every line of the text is meaning. Both are UTF-8 that
/// IsUtf8 takes; a head word from the text is kept in head.
DictdHead FindDictdHead(QByteArrayView indexWord, QByteArrayView text, QByteArray &head);
