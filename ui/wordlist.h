#pragma once

#include "worditems.h"

#include <QAbstractListModel>
#include <QListView>

// The word list's items, as its view reads them.
class WordListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void clear();
    void append(QStringView text);
    void assign(const QStringList &lines);

    const WordItems &items() const { return words; }

private:
    WordItems words;
};

// The word list: an unsorted, single-selection list whose positions are table
// positions. Every change of the selected position, by the user or by the
// program, raises selectionEvent before the change returns; clear, append and
// assignHeadWords raise none.
class WordList : public QListView
{
    Q_OBJECT

public:
    explicit WordList(QWidget *parent = nullptr);

    void clear();
    void append(QStringView text);
    /// Replaces the items by the head words of lines (each line's text before
    /// its first TAB), sharing the lines instead of copying them.
    void assignHeadWords(const QStringList &lines);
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
