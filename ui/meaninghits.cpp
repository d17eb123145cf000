#include "meaninghits.h"

#include "linetable.h"
#include "windows1252.h"

namespace {

// Enough of a meaning to recognise the entry by; the view cuts it shorter
// when its row is narrower.
constexpr qsizetype MeaningStart = 80;

} // namespace

MeaningHits::MeaningHits(const LineTable &table, QObject *parent)
    : QAbstractListModel(parent)
    , table(table)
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
    const QByteArrayView meaning = table.meaningBytes(position);
    QString shown = DecodeWindows1252(table.headWordBytes(position)) + QStringLiteral(" \u2014 ");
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
