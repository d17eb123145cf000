#include "wordlistmodel.h"

#include "linetable.h"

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
