/*
 * Adapts a list view to the AccessibleRows interface, so that assistive technology is told of rows
 * by their place among those in view. The overrides answer row queries from the model and the
 * viewport. The two change handlers skip QListView's own notices and send focus and selection
 * events through tellRow.
 */
#include "ui/hitlist.h"

#include <QAccessible>

HitList::HitList(QWidget *parent)
    : QListView(parent)
{
    InstallAccessibleRows();
}

int HitList::rowCount() const
{
    return model() ? model()->rowCount() : 0;
}

int HitList::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

int HitList::firstRowInView() const
{
    // This is the row under the viewport's top-left corner, or row 0 when no row is there.
    const QModelIndex top = indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int HitList::rowsInView() const
{
    // Every row is taken to be as tall as row 0. For example, a 100-pixel viewport with 18-pixel
    // rows gives 100 / 18 + 1 = 6 rows.
    const int height = rowCount() > 0 ? sizeHintForRow(0) : 0;
    // With the row cut short at the bottom.
    return height > 0 ? viewport()->height() / height + 1 : 0;
}

QString HitList::rowName(int row) const
{
    return model()->index(row, 0).data().toString();
}

QRect HitList::rowRect(int row) const
{
    return visualRect(model()->index(row, 0));
}

void HitList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // QListView's own tells a row by its place among all rows, not in view.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): skipped on purpose, as said
    QAbstractItemView::currentChanged(current, previous);
    // A row is told only while an accessibility client is listening and the list has the focus.
    if (QAccessible::isActive() && current.isValid() && hasFocus())
        tellRow(current.row(), QAccessible::Focus);
}

void HitList::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): QListView's own skipped, as above
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!QAccessible::isActive())
        return;
    // Only the first index of each range is told, and the removal is told before the addition.
    if (const QModelIndex left = deselected.indexes().value(0); left.isValid())
        tellRow(left.row(), QAccessible::SelectionRemove);
    if (const QModelIndex chosen = selected.indexes().value(0); chosen.isValid())
        tellRow(chosen.row(), QAccessible::SelectionAdd);
}

void HitList::tellRow(int row, QAccessible::Event what)
{
    if (QAccessibleInterface *shown = AccessibleRow(this, row)) {
        QAccessibleEvent event(shown, what);
        QAccessible::updateAccessibility(&event);
    }
}
