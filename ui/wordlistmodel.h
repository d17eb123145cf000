#pragma once

#include <QAbstractListModel>

class LineTable;

// The word list's rows: the head words of a table's lines, decoded only for
// the rows a view asks for.
class WordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    /// The view asks for every row's index on each layout, so this skips the
    /// base class's virtual round trips.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = {}) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    /// Shows the lines of table, which must outlive its use here; nullptr
    /// shows none.
    void showTable(const LineTable *table);
    const LineTable *table() const { return lines; }

private:
    const LineTable *lines = nullptr;
};
