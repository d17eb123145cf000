#include "wordlist.h"

int WordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(words.count());
}

QVariant WordListModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= words.count())
        return {};
    return words.at(index.row()).toString();
}

void WordListModel::clear()
{
    beginResetModel();
    words.clear();
    endResetModel();
}

void WordListModel::append(QStringView text)
{
    const int row = int(words.count());
    beginInsertRows({}, row, row);
    words.append(text);
    endInsertRows();
}

void WordListModel::assign(const QStringList &lines)
{
    beginResetModel();
    words.assign(lines);
    // Indexed while the list is being filled, so the first keystroke after a
    // load does not wait for it.
    words.index();
    endResetModel();
}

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

void WordList::clear()
{
    filling = true;
    listModel.clear();
    filling = false;
}

void WordList::append(QStringView text)
{
    listModel.append(text);
}

void WordList::assignHeadWords(const QStringList &lines)
{
    filling = true;
    listModel.assign(lines);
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
    return position < 0 ? QString() : listModel.items().at(position).toString();
}

int WordList::prefixFind(QStringView prefix) const
{
    return int(listModel.items().findPrefix(prefix));
}

int WordList::exactFind(QStringView text) const
{
    return int(listModel.items().findExact(text));
}

bool WordList::selectByText(QStringView text)
{
    const int position = exactFind(text);
    return position >= 0 && setSelectedPosition(position);
}
