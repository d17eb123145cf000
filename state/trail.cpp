#include "state/trail.h"

void Trail::visit(const Place &place)
{
    if (at >= 0 && places[at] == place)
        return;
    places.resize(at + 1);
    places.append(place);
    at = places.size() - 1;
}

std::optional<Place> Trail::back()
{
    if (!canGoBack())
        return std::nullopt;
    return places[--at];
}

std::optional<Place> Trail::forward()
{
    if (!canGoForward())
        return std::nullopt;
    return places[++at];
}
