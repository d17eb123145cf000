#pragma once

#include "store/failure.h"

#include <QDate>
#include <QList>
#include <QString>

// The words a user keeps to learn, in one direction, in the order kept. The
// file is what a flash-card program imports as it is: UTF-8, no header, a
// line per word: head word TAB meaning TAB the word looked up when it led to
// the entry through a base form (else empty) TAB the day kept (ISO 8601).

struct KeptWord
{
    QString word;
    QString meaning;
    QString lookedUpAs;
    QDate kept;

    bool operator==(const KeptWord &) const = default;
};

QByteArray FormatKeptWords(const QList<KeptWord> &words);
Result<QList<KeptWord>> ParseKeptWords(QByteArrayView bytes, const QString &path);

/// No file yet is an empty list.
Result<QList<KeptWord>> ReadKeptWords(const QString &path);
Result<> WriteKeptWords(const QString &path, const QList<KeptWord> &words);

/// Where word is kept; -1 when it is not.
qsizetype KeptIndex(const QList<KeptWord> &words, const QString &word);
