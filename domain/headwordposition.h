#pragma once

#include <QString>

class LineTable;

/// The position of the entry whose head word is word, in the same case; -1
/// when none.
qsizetype HeadWordPosition(const LineTable &table, const QString &word);
