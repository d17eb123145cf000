#include "ui/meaninghits.h"

#include "store/linetable.h"
#include "store/windows1252.h"

namespace {

// Enough of a meaning to recognise the entry by; the view cuts it shorter
// when its row is narrower.
constexpr qsizetype MeaningStart = 80;

} // namespace

MeaningHits::MeaningHits(const LineTable &table, QObject *parent)
    : QAbstractListModel(parent)
    , table(table)
{ }

int MeaningHits::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(matches.whole.size() + matches.partial.size());
}

QVariant MeaningHits::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return rowText(quint32(position(index.row())));
}

int MeaningHits::position(int row) const
{
    const std::size_t wholeRows = matches.whole.size();
    const std::size_t at = std::size_t(row);
    return int(at < wholeRows ? matches.whole[at] : matches.partial[at - wholeRows]);
}

QString MeaningHits::rowText(quint32 position) const
{
    const QByteArrayView meaning = table.meaningBytes(position);
    QString shown = DecodeWindows1252(table.headWordBytes(position)) + QStringLiteral(" \u2014 ");
    if (meaning.size() <= MeaningStart)
        return shown + DecodeWindows1252(meaning);
    return shown + DecodeWindows1252(meaning.first(MeaningStart)) + QChar(0x2026);
}

void MeaningHits::reset(MeaningMatches newMatches)
{
    beginResetModel();
    matches = std::move(newMatches);
    endResetModel();
}

void MeaningHits::append(const MeaningMatches &more)
{
    insert(matches.partial, rowCount(), more.partial);
    insert(matches.whole, wholeCount(), more.whole);
}

void MeaningHits::insert(std::vector<quint32> &group, int firstRow, const std::vector<quint32> &more)
{
    if (more.empty())
        return;
    beginInsertRows({}, firstRow, firstRow + int(more.size()) - 1);
    group.insert(group.end(), more.begin(), more.end());
    endInsertRows();
}
