#pragma once

#include "store/meaningsearch.h"

#include <QAbstractListModel>

class LineTable;

// The entries a find in meanings matched, one row each, shown as the head
// word and the start of the meaning: first those where the query's words
// stand as whole words, then the rest, each group in file order. The rows are
// table positions; their text is decoded from the table only when a row is
// shown.
class MeaningHits : public QAbstractListModel
{
    Q_OBJECT

public:
    /// table is what the positions point into; it must outlive the model and
    /// stay unchanged.
    explicit MeaningHits(const LineTable &table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    /// Replaces the rows by matches.
    void reset(MeaningMatches matches);
    /// Adds whole matches after the last whole one, the others after the last row.
    void append(const MeaningMatches &more);

    /// The table position of row.
    int position(int row) const;
    /// How many of the first rows are whole matches.
    int wholeCount() const { return int(matches.whole.size()); }

private:
    QString rowText(quint32 position) const;
    void insert(std::vector<quint32> &group, int firstRow, const std::vector<quint32> &more);

    const LineTable &table;
    MeaningMatches matches;
};
