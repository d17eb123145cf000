#include "domain/lookuptracker.h"

namespace {

// How long the user stays on an entry for it to count as looked up.
constexpr int RestMilliseconds = 1000;

} // namespace

LookUpTracker::LookUpTracker(QObject *parent)
    : QObject(parent)
{
    restTimer.setSingleShot(true);
    restTimer.setInterval(RestMilliseconds);
    connect(&restTimer, &QTimer::timeout, this, &LookUpTracker::rested);
}

QList<Failure> LookUpTracker::open(const QString &folder)
{
    return lookUps.open(folder) + kept.open(folder);
}

void LookUpTracker::tableReplaced()
{
    restTimer.stop();
    userChoosing = false;
}

void LookUpTracker::selectionChanged(const QString &headWord)
{
    if (headWord != hintedHeadWord)
        hintedHeadWord.clear();
    if (userChoosing && !navigating)
        restTimer.start();
}

void LookUpTracker::reachedFrom(const QString &headWord, const QString &word)
{
    hintedHeadWord = headWord;
    hintedFrom = word;
}

QString LookUpTracker::lookedUpAs(const QString &headWord) const
{
    return headWord == hintedHeadWord ? hintedFrom : QString();
}

Result<> LookUpTracker::record(const Place &place)
{
    restTimer.stop();
    if (place.word.isEmpty())
        return {};
    return lookUps.record(place);
}
