#pragma once

#include "failure.h"

#include <QStringList>

class QWidget;

// The per-user files the window keeps in its state folder, one per kind and
// direction, and what the user is told when one of them fails.

/// The two directions, as the files name them.
inline const QStringList Directions{QStringLiteral("en-id"), QStringLiteral("id-en")};

/// folder/kind-direction.tsv, e.g. history-en-id.tsv.
QString StateFile(const QString &folder, const QString &kind, const QString &direction);

/// Tells the user that a state file could not be read; a damaged one is set
/// aside first, so that the next write starts it afresh.
void ReportUnreadableStateFile(QWidget *parent, const Failure &failure);

/// Tells the user that a state file could not be written.
void ReportUnsavedStateFile(QWidget *parent, const Failure &failure);

/// read's value; when the read failed, the failure is told and the value is
/// empty.
template<typename T>
T ValueOrReported(QWidget *parent, Result<T> read)
{
    if (read)
        return *std::move(read);
    ReportUnreadableStateFile(parent, read.error());
    return T();
}
