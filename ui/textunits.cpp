#include "ui/textunits.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

QTextBoundaryFinder::BoundaryType finderType(QAccessible::TextBoundaryType boundary)
{
    switch (boundary) {
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return QTextBoundaryFinder::Grapheme;
    }
}

// Where the units start, ascending, then the text's end. Only the finder's
// item edges count: its other break opportunities, such as those around
// punctuation, fall inside a unit.
QList<int> unitEdges(const QString &text, QAccessible::TextBoundaryType boundary)
{
    QList<int> edges {0};
    switch (boundary) {
    case QAccessible::NoBoundary:
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        for (qsizetype feed = text.indexOf(u'\n'); feed >= 0 && feed + 1 < text.size();
             feed = text.indexOf(u'\n', feed + 1))
            edges.append(int(feed + 1));
        break;
    default: {
        QTextBoundaryFinder finder(finderType(boundary), text);
        const auto itemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        qsizetype seen = 0;
        for (qsizetype at = finder.toNextBoundary(); at > seen && at < text.size();
             seen = at, at = finder.toNextBoundary()) {
            if (finder.boundaryReasons() & itemEdge)
                edges.append(int(at));
        }
    }
    }
    edges.append(int(text.size()));
    return edges;
}

} // namespace

TextUnit FindTextUnit(const QString &text, int offset, QAccessible::TextBoundaryType boundary, UnitPlace place)
{
    if (text.isEmpty() || offset < 0 || offset > text.size())
        return {};
    const QList<int> edges = unitEdges(text, boundary);
    const int units = int(edges.size()) - 1;
    // The unit that holds offset; at the end, the character after the last
    // one, which is none, or the last larger unit.
    int unit = int(std::upper_bound(edges.cbegin(), edges.cend(), offset) - edges.cbegin()) - 1;
    if (unit == units && boundary != QAccessible::CharBoundary)
        --unit;
    if (place == UnitPlace::Before)
        --unit;
    else if (place == UnitPlace::After)
        ++unit;
    if (unit < 0 || unit >= units)
        return {};
    const int start = edges.at(unit);
    const int end = edges.at(unit + 1);
    return {text.mid(start, end - start), start, end};
}
