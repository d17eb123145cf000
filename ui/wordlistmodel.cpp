#include "wordlistmodel.h"

#include "linetable.h"

QModelIndex WordListModel::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column != 0 || parent.isValid() || !lines || row >= lines->size())
        return {};
    return createIndex(row, column);
}

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !lines ? 0 : int(lines->size());
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    return lines->headWord(index.row());
}

void WordListModel::showTable(const LineTable *table)
{
    beginResetModel();
    lines = table;
    endResetModel();
}
