#include "store/savelock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto WaitLimit = 2s;
constexpr unsigned long PollMilliseconds = 5;

// A lock whose process is gone is cleared at once. One that names no process,
// left by a save killed while creating it, is cleared once this old: well
// within WaitLimit, so such a crash costs the next save a second, not a
// refusal. A running save's lock is never cleared however long it takes, as
// QLockFile removes a lock only after taking the holder's flock() on it.
constexpr auto StaleAfter = 1s;

// QSaveFile writes beside its target, under the target's name plus a dot and
// six random characters. A save killed before it renamed that file leaves it.
// Only files made since the killed save took its lock are removed, so an
// older file that merely has such a name is kept.
void removeLeftovers(const QString &dictPath, const QDateTime &since)
{
    const QString canonical = QFileInfo(dictPath).canonicalFilePath();
    const QFileInfo target(canonical.isEmpty() ? dictPath : canonical);
    const QRegularExpression temporaryName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(target.fileName()) + R"(\.[A-Za-z0-9]{6})"));
    const QFileInfoList entries = target.absoluteDir().entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (temporaryName.match(entry.fileName()).hasMatch() && entry.lastModified() >= since)
            QFile::remove(entry.filePath());
    }
}

QString refusal(const QLockFile &lock)
{
    const QString name = QDir::toNativeSeparators(lock.fileName());
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral(
                   "another program is saving the dictionary (its lock file %1 is held), so nothing was written")
            .arg(name);
    case QLockFile::PermissionError:
        return QStringLiteral("there is no permission to create its lock file %1, so nothing was written").arg(name);
    default:
        return QStringLiteral("its lock file %1 cannot be created, so nothing was written").arg(name);
    }
}

} // namespace

QString SaveLockPath(const QString &dictPath)
{
    return dictPath + QStringLiteral(".lock");
}

Result<> TakeSaveLock(QLockFile &lock, const QString &dictPath)
{
    // A lock file found here belongs to another save: a running one, or one
    // that was killed part-way.
    const QFileInfo earlier(lock.fileName());
    const QDateTime earlierSaveStarted = earlier.exists() ? earlier.lastModified() : QDateTime();

    lock.setStaleLockTime(StaleAfter);
    // QLockFile's own wait backs off to long sleeps; a save takes milliseconds.
    const QDeadlineTimer deadline(WaitLimit);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return Fail(Failure::Kind::InUse, dictPath, refusal(lock));
        QThread::msleep(PollMilliseconds);
    }
    if (earlierSaveStarted.isValid())
        removeLeftovers(dictPath, earlierSaveStarted);
    return {};
}
