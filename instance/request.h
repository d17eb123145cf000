#pragma once

#include "store/failure.h"

#include <QByteArray>
#include <QString>

#include <optional>

// A request is one UTF-8 line, "look WORD\n"; "look\n" only brings the
// window to the front. The running program answers "ok\n".

/// Longer requests are ignored unread.
constexpr qsizetype MostRequestBytes = 4096;

/// The request for word; a BadInput Failure when it would be too long.
Result<QByteArray> LookUpRequest(const QString &word);

/// The word a request line asks for, newline included; none when the line
/// is no request.
std::optional<QString> RequestedWord(const QByteArray &line);

inline constexpr char RequestAnswer[] = "ok\n";
