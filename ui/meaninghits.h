#pragma once

#include <QAbstractListModel>

#include <vector>

class LineTable;

// The entries a find in meanings matched, one row each in file order, shown
// as the head word and the start of the meaning. The rows are table
// positions; their text is decoded from the table only when a row is shown.
class MeaningHits : public QAbstractListModel
{
    Q_OBJECT

public:
    /// table is what the positions point into; it must outlive the model and
    /// stay unchanged.
    explicit MeaningHits(const LineTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    /// Replaces the rows by positions.
    void reset(std::vector<quint32> positions);
    /// Adds positions after the last row.
    void append(const std::vector<quint32> &positions);

    /// The table position of row.
    int position(int row) const { return int(positions[std::size_t(row)]); }

private:
    QString rowText(quint32 position) const;

    const LineTable &table;
    std::vector<quint32> positions;
};
