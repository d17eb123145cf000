#pragma once

#include <QString>

#include <expected>

/// Why something did not happen: the file concerned, the reason in words, and
/// the outcome a caller must tell apart from a plain failure.
struct Failure
{
    enum class Outcome {
        // The file could not be read, written or made.
        Failed,
        // A file given to read is not what it claims to be (a bad import
        // source, a bad command line); nothing was written.
        BadInput,
        // The dictionary on disk is no longer the one read (another program
        // changed it), so nothing was written: read it again, then repeat.
        ChangedElsewhere,
        // The user stopped it; nothing was written.
        Cancelled,
        // What a command was asked for is no longer there to act on: the
        // dictionary was read again, changed or switched since. Nothing was
        // written.
        Outdated,
    };

    Outcome outcome = Outcome::Failed;
    QString path;
    QString reason;

    bool changedElsewhere() const { return outcome == Outcome::ChangedElsewhere; }
    bool cancelled() const { return outcome == Outcome::Cancelled; }
    bool outdated() const { return outcome == Outcome::Outdated; }
    /// "path: reason", or the reason alone when no file is concerned.
    QString describe() const { return path.isEmpty() ? reason : path + QStringLiteral(": ") + reason; }
};

/// A value, or why there is none. Dropping one unread is a compiler warning,
/// which std::expected alone is not: a failure nobody looked at is lost.
template<typename T = void>
class [[nodiscard]] Result : public std::expected<T, Failure>
{
public:
    using std::expected<T, Failure>::expected;
};

inline std::unexpected<Failure> Fail(const QString &path, const QString &reason)
{
    return std::unexpected(Failure {Failure::Outcome::Failed, path, reason});
}

inline std::unexpected<Failure> FailBadInput(const QString &path, const QString &reason)
{
    return std::unexpected(Failure {Failure::Outcome::BadInput, path, reason});
}

inline std::unexpected<Failure> FailChangedElsewhere(const QString &path, const QString &reason)
{
    return std::unexpected(Failure {Failure::Outcome::ChangedElsewhere, path, reason});
}

inline std::unexpected<Failure> FailCancelled(const QString &path = {})
{
    return std::unexpected(Failure {Failure::Outcome::Cancelled, path, QStringLiteral("cancelled")});
}
