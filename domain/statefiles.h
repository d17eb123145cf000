#pragma once

#include "store/failure.h"

#include <QString>

#include <optional>

// The per-user files the window keeps in its state folder, one per kind and
// direction, and what becomes of one that cannot be read.

/// folder/kind-direction.tsv, e.g. history-en-id.tsv: direction is its code.
QString StateFile(const QString &folder, const QString &kind, const QString &direction);

/// A state file that could not be read, and where it was set aside when it
/// was damaged: the failure to set it aside, or none when it was not.
struct UnreadStateFile
{
    Failure failure;
    std::optional<Result<QString>> setAside;
};

/// Sets a damaged state file aside, so that the next write starts it afresh;
/// one that could not be read at all may be fine, and stays.
UnreadStateFile SetAsideUnreadable(const Failure &failure);
