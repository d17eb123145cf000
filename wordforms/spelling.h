#pragma once

#include <QList>
#include <QStringView>

#include <atomic>

class LineTable;

/// Positions of the head words within two edits of word (an insertion, a
/// deletion, a replacement or a swap of two neighbours each), letter case
/// ignored, best first, at most limit of them, one per head word and none
/// equal to word. Reads only the table's bytes, so it may run on another
/// thread over a copy of the table. Gives up, returning what it has, as soon
/// as stop is set.
QList<qsizetype> SpellingSuggestions(const LineTable &table, QStringView word, qsizetype limit,
                                     const std::atomic<bool> *stop = nullptr);

/// What it costs to type the head word at position as word, as
/// SpellingSuggestions ranks them: FullEditCost a full edit, less for a
/// common slip; past any bound when word cannot be in the file's encoding.
int SpellingCost(const LineTable &table, QStringView word, qsizetype position);
