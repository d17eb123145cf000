#pragma once

#include "ui/rowsaccessible.h"

#include <QAccessible>
#include <QListView>

// A list view of one text per row, as long as a search makes it, shown to
// assistive technology by the rows in view.
class HitList : public QListView, public AccessibleRows
{
    Q_OBJECT

public:
    explicit HitList(QWidget *parent = nullptr);

    int rowCount() const override;
    int currentRow() const override;
    int firstRowInView() const override;
    int rowsInView() const override;
    QString rowName(int row) const override;
    QString rowDescription(int) const override { return {}; }
    QRect rowRect(int row) const override;

protected:
    // The view's own tell of a row by its place among every row.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    void tellRow(int row, QAccessible::Event what);
};
