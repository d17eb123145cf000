#pragma once

#include <QString>

#include <expected>

/// Why something did not happen: what went wrong, the file concerned, the
/// system's own words for it, and the outcome a caller must tell apart from
/// a plain failure.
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

    /// What went wrong, for the interface to word in its own language.
    enum class Kind {
        CannotRead, // a file or folder could not be opened or read
        CannotWrite, // a file or folder could not be written or made
        CannotReplace, // a file could not take another's place, or give up its own
        Missing, // what is needed is not there
        InUse, // another program, or another start of this one, holds it
        NoAnswer, // the running program did not take a hand-over
        TooLarge, // more than the file or its format can hold
        NotRepresentable, // a character or a word the file's format cannot hold
        NotADictionary, // a source of no kind the import reads
        Damaged, // a file whose content is not what its format says
        Refused, // a request that cannot be carried out as asked
        ChangedElsewhere,
        Cancelled,
        Outdated,
    };

    Outcome outcome = Outcome::Failed;
    Kind kind = Kind::CannotRead;
    QString path;
    /// The system's or the format's own words, in English: the detail under
    /// the kind, and what the command line prints.
    QString detail;

    bool changedElsewhere() const { return outcome == Outcome::ChangedElsewhere; }
    bool cancelled() const { return outcome == Outcome::Cancelled; }
    bool outdated() const { return outcome == Outcome::Outdated; }
    /// "path: detail", or the detail alone when no file is concerned.
    QString describe() const { return path.isEmpty() ? detail : path + QStringLiteral(": ") + detail; }
};

/// A value, or why there is none. Dropping one unread is a compiler warning,
/// which std::expected alone is not: a failure nobody looked at is lost.
template<typename T = void>
class [[nodiscard]] Result : public std::expected<T, Failure>
{
public:
    using std::expected<T, Failure>::expected;
};

inline std::unexpected<Failure> Fail(Failure::Kind kind, const QString &path, const QString &detail)
{
    return std::unexpected(Failure {Failure::Outcome::Failed, kind, path, detail});
}

inline std::unexpected<Failure> FailBadInput(Failure::Kind kind, const QString &path, const QString &detail)
{
    return std::unexpected(Failure {Failure::Outcome::BadInput, kind, path, detail});
}

inline std::unexpected<Failure> FailChangedElsewhere(const QString &path, const QString &detail)
{
    return std::unexpected(Failure {Failure::Outcome::ChangedElsewhere, Failure::Kind::ChangedElsewhere, path, detail});
}

inline std::unexpected<Failure> FailOutdated(const QString &path, const QString &detail)
{
    return std::unexpected(Failure {Failure::Outcome::Outdated, Failure::Kind::Outdated, path, detail});
}

/// The one way to say that the user stopped it.
inline std::unexpected<Failure> FailCancelled(const QString &path = {},
                                              const QString &detail = QStringLiteral("cancelled"))
{
    return std::unexpected(Failure {Failure::Outcome::Cancelled, Failure::Kind::Cancelled, path, detail});
}
