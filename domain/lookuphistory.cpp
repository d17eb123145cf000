#include "domain/lookuphistory.h"

#include "domain/direction.h"
#include "domain/statefiles.h"

#include <algorithm>

QList<Failure> LookUpHistory::open(const QString &stateFolder)
{
    QList<Failure> unread;
    folder = stateFolder;
    trail = Trail();
    struct Visit
    {
        QDateTime when;
        Place place;
    };
    QList<Visit> visits;
    for (const Direction &each : Direction::All) {
        const QString direction = each.code();
        Result<QList<LookUp>> read = ReadHistory(StateFile(folder, QStringLiteral("history"), direction));
        if (!read)
            unread.append(read.error());
        lookUps[direction] = read.value_or(QList<LookUp>());
        for (const LookUp &lookUp : lookUps[direction])
            visits.append({lookUp.when, {direction, lookUp.word}});
    }
    std::ranges::stable_sort(visits, {}, &Visit::when);
    latest = QDateTime();
    for (const Visit &visit : visits) {
        trail.visit(visit.place);
        latest = visit.when;
    }
    return unread;
}

Result<> LookUpHistory::record(const Place &place)
{
    const bool moved = trail.places.value(trail.at) != place;
    trail.visit(place);
    // Staying on a word is not looking it up again.
    if (!moved)
        return {};
    // The two directions' files are merged by time at the next start: two
    // look-ups never share a time, or their order would be lost.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    latest = latest.isValid() && now <= latest ? latest.addMSecs(1) : now;
    lookUps[place.direction] = WithLookUp(lookUps[place.direction], {place.word, latest});
    return save(place.direction);
}

QStringList LookUpHistory::recent(const QString &direction, qsizetype count) const
{
    return RecentWords(lookUps.value(direction), count);
}

// Both files are written even when the first fails; the first failure is given.
Result<> LookUpHistory::clear()
{
    trail = Trail();
    Result<> cleared;
    for (const Direction &each : Direction::All) {
        const QString direction = each.code();
        lookUps[direction].clear();
        if (Result<> saved = save(direction); !saved && cleared)
            cleared = saved;
    }
    return cleared;
}

Result<> LookUpHistory::save(const QString &direction)
{
    if (folder.isEmpty())
        return {};
    return WriteHistory(StateFile(folder, QStringLiteral("history"), direction), lookUps[direction]);
}
