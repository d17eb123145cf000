#pragma once

#include "wordlistmodel.h"

#include <QListView>

class LineTable;

// The word list: an unsorted, single-selection list whose positions are table
// positions. Every change of the selected position, by the user or by the
// program, raises selectionEvent before the change returns; filling the list
// raises none.
class WordList : public QListView
{
    Q_OBJECT

public:
    explicit WordList(QWidget *parent = nullptr);

    /// Shows the head words of table's lines, which must outlive their use
    /// here, with nothing selected; nullptr empties the list.
    void showTable(const LineTable *table);
    int count() const;

    int selectedPosition() const;
    /// Selects position (-1 clears the selection); false, changing nothing,
    /// when position is outside -1..count()-1.
    [[nodiscard]] bool setSelectedPosition(int position);
    QString selectedText() const;

    /// First position from the top whose text begins with prefix, ignoring
    /// case; -1 when none, and always -1 for "".
    int prefixFind(QStringView prefix) const;
    /// First position from the top whose text equals text, ignoring case.
    int exactFind(QStringView text) const;
    /// Selects the first item equal to text, ignoring case; false when none.
    bool selectByText(QStringView text);

signals:
    void selectionEvent();

private:
    WordListModel listModel;
    bool filling = false;
};
