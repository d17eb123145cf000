#include "meaninghits.h"

#include "windows1252.h"

namespace {

// Enough of a meaning to recognise the entry by; the view cuts it shorter
// when its row is narrower.
constexpr qsizetype MeaningStart = 80;

} // namespace

MeaningHits::MeaningHits(QByteArrayView text, std::span<const quint32> lineStarts, QObject *parent)
    : QAbstractListModel(parent)
    , text(text)
    , lineStarts(lineStarts)
{
}

int MeaningHits::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(positions.size());
}

QVariant MeaningHits::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return rowText(positions[std::size_t(index.row())]);
}

QString MeaningHits::rowText(quint32 position) const
{
    const qsizetype start = lineStarts[position];
    const qsizetype next = position + 1 < lineStarts.size() ? lineStarts[position + 1] : text.size();
    const QByteArrayView line = text.sliced(start, qMax(start, next - 2) - start);
    const qsizetype tab = line.indexOf('\t');
    const QByteArrayView head = tab < 0 ? line : line.first(tab);
    const QByteArrayView meaning = tab < 0 ? QByteArrayView() : line.sliced(tab + 1);
    QString shown = DecodeWindows1252(head) + QStringLiteral(" \u2014 ");
    if (meaning.size() <= MeaningStart)
        return shown + DecodeWindows1252(meaning);
    return shown + DecodeWindows1252(meaning.first(MeaningStart)) + QChar(0x2026);
}

void MeaningHits::reset(std::vector<quint32> newPositions)
{
    beginResetModel();
    positions = std::move(newPositions);
    endResetModel();
}

void MeaningHits::append(const std::vector<quint32> &more)
{
    if (more.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + int(more.size()) - 1);
    positions.insert(positions.end(), more.begin(), more.end());
    endInsertRows();
}
