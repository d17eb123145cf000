#pragma once

#include <QString>
#include <QStringView>

/// How a piece of marked-up text is written.
enum class Markup {
    Html, // HTML; also Pango markup, which has no blocks
    Xdxf, // XDXF, whose <tr> is a transcription, not a table row
};

/// The text a reader sees: tags and comments gone, entities decoded, a line
/// break for each break or block; transcriptions, scripts and styles left out.
QString MarkupToText(QStringView text, Markup kind);
