#pragma once

#include <QByteArrayView>

#include <QtGlobal>

#include <array>

// Distances between Windows-1252 words, letter case ignored. An edit is an
// insertion, a deletion, a replacement or a swap of two neighbours, and each
// part of the text is edited once at most (optimal string alignment).

/// The longest word a BytePattern holds: one bit a byte.
constexpr qsizetype BytePatternCapacity = 64;

/// A word readied for measuring many texts against it: for every byte value,
/// the positions in the word whose character it matches, case ignored.
struct BytePattern
{
    std::array<quint64, 256> matches {};
    int length = 0;
};

/// word must be 1 to BytePatternCapacity bytes long.
BytePattern MakeBytePattern(QByteArrayView word);

/// The edit count from the pattern's word to text, a column of the distance
/// table at a time in the bits of a word; text may be of any length.
int EditDistance(const BytePattern &pattern, QByteArrayView text);

/// The same count for words of any length, cell by cell; bound + 1 as soon
/// as it must exceed bound.
int EditDistance(QByteArrayView a, QByteArrayView b, int bound);

/// The letters of word as a set of bits, case ignored, some letters sharing a
/// bit. An edit changes at most two bits of the set, so words whose sets
/// differ in more than twice k bits are more than k edits apart.
quint64 LettersOf(QByteArrayView word);

/// A full edit costs this much in TypingCost.
constexpr int FullEditCost = 10;

/// What it costs to type intended as typed, counting the slips people make
/// often (neighbours swapped, a letter doubled or not, a vowel for another,
/// a neighbouring key, an accent left off) as less than a full edit.
int TypingCost(QByteArrayView typed, QByteArrayView intended);
