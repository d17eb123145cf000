#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// A made-up dictionary, the same bytes on every run: unique lower-case head
// words of 3 to 15 letters, some with accents, meanings of 20 to 80
// characters, lines in ordinal order ending in CR LF, Windows-1252 bytes.
struct SyntheticDictionary
{
    QByteArray bytes;
    // The head words' bytes, in file order.
    std::vector<std::string> headWords;
};

SyntheticDictionary GenerateDictionary(qsizetype entries);

/// The UTF-8 of synthetic bytes, which are Latin-1: each byte its own code point.
std::string Utf8(QByteArrayView latin1);

/// count head words picked at random, the same ones on every run.
QStringList SampleHeadWords(const SyntheticDictionary &dictionary, int count);

/// Whether some head word starts with prefix (all head words are lower case).
bool AnyHeadWordStartsWith(const SyntheticDictionary &dictionary, const QString &prefix);

/// count lower-case words that are not head words, and differ from each other.
QStringList AbsentWords(const SyntheticDictionary &dictionary, int count);
