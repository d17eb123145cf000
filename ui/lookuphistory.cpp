#include "lookuphistory.h"

#include "statefiles.h"

#include <algorithm>

void LookUpHistory::open(const QString &stateFolder)
{
    folder = stateFolder;
    trail = Trail();
    struct Visit
    {
        QDateTime when;
        Place place;
    };
    QList<Visit> visits;
    for (const QString &direction : Directions) {
        lookUps[direction] = ValueOrReported(window, ReadHistory(StateFile(folder, QStringLiteral("history"), direction)));
        for (const LookUp &lookUp : lookUps[direction])
            visits.append({lookUp.when, {direction, lookUp.word}});
    }
    std::ranges::stable_sort(visits, {}, &Visit::when);
    latest = QDateTime();
    for (const Visit &visit : visits) {
        trail.visit(visit.place);
        latest = visit.when;
    }
}

void LookUpHistory::record(const Place &place)
{
    const bool moved = trail.places.value(trail.at) != place;
    trail.visit(place);
    // Staying on a word is not looking it up again.
    if (!moved)
        return;
    // The two directions' files are merged by time at the next start: two
    // look-ups never share a time, or their order would be lost.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    latest = latest.isValid() && now <= latest ? latest.addMSecs(1) : now;
    lookUps[place.direction] = WithLookUp(lookUps[place.direction], {place.word, latest});
    save(place.direction);
}

QStringList LookUpHistory::recent(const QString &direction, qsizetype count) const
{
    return RecentWords(lookUps.value(direction), count);
}

void LookUpHistory::clear()
{
    trail = Trail();
    for (const QString &direction : Directions) {
        lookUps[direction].clear();
        save(direction);
    }
}

void LookUpHistory::save(const QString &direction)
{
    if (folder.isEmpty())
        return;
    if (const Result<> written = WriteHistory(StateFile(folder, QStringLiteral("history"), direction), lookUps[direction]);
        !written)
        ReportUnsavedStateFile(window, written.error());
}
