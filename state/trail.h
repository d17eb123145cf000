#pragma once

#include <QList>
#include <QString>

#include <optional>

// Where the user has been, to go back and forward through as in a browser.

struct Place
{
    /// "en-id" or "id-en".
    QString direction;
    QString word;

    bool operator==(const Place &) const = default;
};

struct Trail
{
    QList<Place> places;
    /// The place the user is at; -1 before the first.
    qsizetype at = -1;

    /// Goes to place, dropping the places ahead; being there already
    /// changes nothing.
    void visit(const Place &place);
    /// The place before or after the current one, now current; none at
    /// either end.
    std::optional<Place> back();
    std::optional<Place> forward();
    bool canGoBack() const { return at > 0; }
    bool canGoForward() const { return at + 1 < places.size(); }
};
