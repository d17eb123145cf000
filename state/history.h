#pragma once

#include "store/failure.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

// The look-ups of one direction, oldest first, as kept in the user's state
// folder: a line per look-up, head word TAB UTC time in ISO 8601 with
// milliseconds. The times let both directions' look-ups be put back in one
// order after a restart.

struct LookUp
{
    QString word;
    QDateTime when;

    bool operator==(const LookUp &) const = default;
};

/// As many look-ups as a direction keeps; older ones go.
constexpr qsizetype MostLookUpsKept = 200;

QByteArray FormatHistory(const QList<LookUp> &lookUps);
Result<QList<LookUp>> ParseHistory(QByteArrayView bytes, const QString &path);

/// No file yet is an empty history.
Result<QList<LookUp>> ReadHistory(const QString &path);
Result<> WriteHistory(const QString &path, const QList<LookUp> &lookUps);

/// lookUps with lookUp last, keeping at most MostLookUpsKept.
QList<LookUp> WithLookUp(QList<LookUp> lookUps, const LookUp &lookUp);

/// The head words looked up, latest first, each once, at most count.
QStringList RecentWords(const QList<LookUp> &lookUps, qsizetype count);
