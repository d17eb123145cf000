#pragma once

#include <QRect>
#include <QString>

class QAccessibleInterface;
class QWidget;

// A list of any length as assistive technology meets it: a table of one
// column, whose children are the rows in view and the current row, nothing
// more. A screen reader walks a list's children to find the focused one and
// to count them, and a walk over every row of a long list kept it silent for
// minutes; a table tells it how many rows there are, and where a row stands.
class AccessibleRows
{
public:
    virtual ~AccessibleRows() = default;

    virtual int rowCount() const = 0;
    /// The row that is selected and focused with the list; -1 for none.
    virtual int currentRow() const = 0;
    /// The topmost row in view, and how many rows the view holds.
    virtual int firstRowInView() const = 0;
    virtual int rowsInView() const = 0;
    virtual QString rowName(int row) const = 0;
    /// Said after the name as the reader moves to the row.
    virtual QString rowDescription(int row) const = 0;
    /// Where row is drawn in the viewport, in view or not.
    virtual QRect rowRect(int row) const = 0;
};

/// Has every QAbstractScrollArea that is AccessibleRows shown so; called by
/// each such widget as it is made, it installs once.
void InstallAccessibleRows();

/// The child standing for row of widget's list, for the events that tell of
/// it: made when first asked for, kept while it is near the view.
QAccessibleInterface *AccessibleRow(QWidget *widget, int row);
