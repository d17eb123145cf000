#pragma once

#include "ui/rowsaccessible.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QElapsedTimer>

class LineTable;

// The word list: an unsorted, single-selection list whose positions are table
// positions. Every change of the selected position, by the user or by the
// program, raises selectionEvent before the change returns; filling the list
// raises none.
//
// It draws the rows in view straight from the table, so filling and showing
// it cost the same for ten entries as for a million: it keeps nothing per row.
// It scrolls by whole rows.
class WordList : public QAbstractScrollArea, public AccessibleRows
{
    Q_OBJECT

public:
    explicit WordList(QWidget *parent = nullptr);

    /// Shows the head words of table's lines, which must outlive their use
    /// here, from the top, with nothing selected; nullptr empties the list.
    void showTable(const LineTable *table);
    int count() const;
    /// The head word at position, which must be in the list.
    QString itemText(int position) const;

    int selectedPosition() const { return selected; }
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

    /// Where position's row is drawn in the viewport, in view or not.
    QRect rowRect(int position) const override;
    /// The position of the row drawn at point in the viewport; -1 off the rows.
    int rowAt(QPoint point) const;
    int topPosition() const;

    int rowCount() const override { return count(); }
    int currentRow() const override { return selected; }
    int firstRowInView() const override { return topPosition(); }
    int rowsInView() const override;
    QString rowName(int position) const override { return itemText(position); }
    /// The meaning's first sense, as moving in the list says it.
    QString rowDescription(int position) const override;

signals:
    void selectionEvent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    enum class Scroll { Least, ToTop };

    void select(int position, Scroll scroll);
    void scrollToShow(int position, Scroll scroll);
    void updateScrollRange();
    int rowHeight() const;
    void measureRows();
    int wholeRowsInView() const;
    int positionAt(int y) const;
    void searchByKeyboard(const QString &typed);
    void tellFocusedRow();
    void tellRow(int position, QAccessible::Event what);

    const LineTable *table = nullptr;
    int selected = -1;
    int rowPixels = 1;
    QString typedSoFar;
    QElapsedTimer sinceLastTyped;
};
