#include "wordlist.h"

#include "linetable.h"

WordList::WordList(QWidget *parent)
    : QListView(parent)
{
    // Without uniform sizes the view measures every item on each reload.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setModel(&listModel);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!filling)
            emit selectionEvent();
    });
}

void WordList::showTable(const LineTable *table)
{
    filling = true;
    listModel.showTable(table);
    filling = false;
}

int WordList::count() const
{
    return listModel.rowCount();
}

int WordList::selectedPosition() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

bool WordList::setSelectedPosition(int position)
{
    if (position < -1 || position >= count())
        return false;
    if (position == -1) {
        selectionModel()->clear();
        return true;
    }
    const QModelIndex index = listModel.index(position);
    // A step to a neighbour scrolls by a row, and an entry in view stays
    // where it is; a jump out of view, as a search makes, puts the entry at
    // the top with the words that follow it. Measured before selecting, which
    // scrolls the least it can on its own.
    executeDelayedItemsLayout();
    const int current = selectedPosition();
    const bool step = current >= 0 && qAbs(position - current) == 1;
    const bool inView = viewport()->rect().contains(visualRect(index));
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index, step || inView ? EnsureVisible : PositionAtTop);
    return true;
}

QString WordList::selectedText() const
{
    const int position = selectedPosition();
    return position < 0 ? QString() : listModel.table()->headWord(position);
}

int WordList::prefixFind(QStringView prefix) const
{
    return listModel.table() ? int(listModel.table()->findPrefix(prefix)) : -1;
}

int WordList::exactFind(QStringView text) const
{
    return listModel.table() ? int(listModel.table()->findExact(text)) : -1;
}

bool WordList::selectByText(QStringView text)
{
    const int position = exactFind(text);
    return position >= 0 && setSelectedPosition(position);
}
