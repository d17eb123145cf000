#pragma once

#include "store/failure.h"

#include <QStringList>

// The per-user files the window keeps in its state folder, one per kind and
// direction, and what the user is told when one of them fails: what it means
// in the interface's language, with the system's own words as the detail.

/// folder/kind-direction.tsv, e.g. history-en-id.tsv: direction is its code.
QString StateFile(const QString &folder, const QString &kind, const QString &direction);

/// Sets a damaged state file aside, so that the next write starts it afresh
/// (one that could not be read at all may be fine, and stays); gives what
/// the user is told of failure, in the interface's language.
QString SetAsideUnreadable(const Failure &failure);

/// What the user is told of a state file that could not be written.
QString UnsavedStateFileText(const Failure &failure);

/// The status line's word on a file that failed again, once told of.
QString StateFileFailedAgainText(const Failure &failure);
