#pragma once

#include <QRect>

// The layout is given in twips; at 15 twips to the pixel they become logical
// pixels, and Qt scales those for high-DPI screens.
constexpr int TwipsPerPixel = 15;

constexpr int pixels(int twips)
{
    return twips / TwipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}
