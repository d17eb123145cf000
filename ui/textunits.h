#pragma once

#include <QAccessible>
#include <QString>

/// A piece of a text and where it lies; no text and both offsets -1 when
/// there is none.
struct TextUnit
{
    QString text;
    int start = -1;
    int end = -1;
};

enum class UnitPlace { Before, At, After };

/// The unit of the kind boundary at offset of text (0 to text.size()), or
/// the one before or after that unit. Units follow each other with no gap:
/// characters, words and the gaps between them, sentences, lines ending after
/// their line feed, or the whole text for NoBoundary. At the text's end there
/// is no character, and any larger unit there is the last one. Every step of
/// the walk moves forward, so no text or offset can make it loop.
TextUnit FindTextUnit(const QString &text, int offset, QAccessible::TextBoundaryType boundary, UnitPlace place);
