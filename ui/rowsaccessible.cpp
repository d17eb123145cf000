#include "ui/rowsaccessible.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QPointer>

#include <algorithm>

namespace {

// Rows made for events and readers are kept while this near the view, so a
// reader's hold on the row it just left stays good; farther ones are dropped.
constexpr int KeptAround = 200;

const AccessibleRows *rowsOf(const QWidget *widget)
{
    return dynamic_cast<const AccessibleRows *>(widget);
}

class Row : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    Row(QAbstractScrollArea *list, int row)
        : list(list)
        , row(row)
    { }

    QWidget *owner() const { return list; }
    int position() const { return row; }

    // A list being taken down is no longer one of rows.
    bool isValid() const override
    {
        const AccessibleRows *rows = list ? rowsOf(list) : nullptr;
        return rows && row < rows->rowCount();
    }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        if (!isValid())
            return {};
        if (kind == QAccessible::Name)
            return rowsOf(list)->rowName(row);
        if (kind == QAccessible::Description)
            return rowsOf(list)->rowDescription(row);
        return {};
    }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return isValid() && rowsOf(list)->currentRow() == row; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect drawn = rowsOf(list)->rowRect(row);
        return {list->viewport()->mapToGlobal(drawn.topLeft()), drawn.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = rowsOf(list)->currentRow() == row;
        state.focused = state.selected && list->hasFocus();
        state.offscreen = !list->viewport()->rect().intersects(rowsOf(list)->rowRect(row));
        state.invisible = state.offscreen || !list->isVisible();
        return state;
    }

private:
    QPointer<QAbstractScrollArea> list;
    int row;
};

// A table of one column: a reader asks a list for each child's role to count
// its items, where it asks a table for its count of rows.
class RowsList : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit RowsList(QAbstractScrollArea *list)
        : QAccessibleWidget(list, QAccessible::Table)
    { }

    ~RowsList() override
    {
        for (const QAccessible::Id id : std::as_const(made))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return int(shownRows().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<int> shown = shownRows();
        return index >= 0 && index < shown.size() ? rowInterface(shown.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *row = dynamic_cast<const Row *>(child);
        if (!row || row->owner() != widget())
            return -1;
        return int(shownRows().indexOf(row->position()));
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint point = list()->viewport()->mapFromGlobal(QPoint(x, y));
        for (const int row : shownRows()) {
            if (rows()->rowRect(row).contains(point))
                return rowInterface(row);
        }
        return nullptr;
    }

    QAccessibleInterface *focusChild() const override
    {
        const int current = rows()->currentRow();
        return list()->hasFocus() && current >= 0 ? rowInterface(current) : nullptr;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                   : QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        return column == 0 && row >= 0 && row < rows()->rowCount() ? rowInterface(row) : nullptr;
    }
    int selectedCellCount() const override { return int(selectedRows().size()); }
    QList<QAccessibleInterface *> selectedCells() const override
    {
        QList<QAccessibleInterface *> cells;
        for (const int row : selectedRows())
            cells.append(rowInterface(row));
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return 1; }
    int rowCount() const override { return rows()->rowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        const int current = rows()->currentRow();
        return current >= 0 ? QList<int> {current} : QList<int> {};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return row >= 0 && row == rows()->currentRow(); }
    // Rows are chosen with the keyboard, as the user does.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

    Row *rowInterface(int row) const
    {
        if (const auto known = made.constFind(row); known != made.cend())
            return static_cast<Row *>(QAccessible::accessibleInterface(*known));
        dropFarRows();
        auto *created = new Row(list(), row);
        made.insert(row, QAccessible::registerAccessibleInterface(created));
        return created;
    }

private:
    QAbstractScrollArea *list() const { return static_cast<QAbstractScrollArea *>(widget()); }
    const AccessibleRows *rows() const { return rowsOf(widget()); }

    // The rows in view, in order, with the current row before or after them
    // when it is out of view.
    QList<int> shownRows() const
    {
        const AccessibleRows *list = rows();
        const int count = list->rowCount();
        const int first = std::clamp(list->firstRowInView(), 0, count);
        const int end = std::min(count, first + std::max(0, list->rowsInView()));
        QList<int> shown;
        shown.reserve(end - first + 1);
        const int current = list->currentRow();
        if (current >= 0 && current < first)
            shown.append(current);
        for (int row = first; row < end; ++row)
            shown.append(row);
        if (current >= end && current < count)
            shown.append(current);
        return shown;
    }

    void dropFarRows() const
    {
        if (made.size() < qsizetype(4) * KeptAround)
            return;
        const int near = std::max(0, rows()->currentRow());
        const int top = rows()->firstRowInView();
        for (auto row = made.begin(); row != made.end();) {
            if (std::min(qAbs(row.key() - near), qAbs(row.key() - top)) > KeptAround) {
                QAccessible::deleteAccessibleInterface(row.value());
                row = made.erase(row);
            } else {
                ++row;
            }
        }
    }

    mutable QHash<int, QAccessible::Id> made;
};

} // namespace

void InstallAccessibleRows()
{
    static const bool installed =
        (QAccessible::installFactory([](const QString &className, QObject *object) {
             // Asked for each class up the object's chain: answered for its own.
             auto *list = qobject_cast<QAbstractScrollArea *>(object);
             return list && rowsOf(list) && className == QLatin1String(list->metaObject()->className())
                 ? static_cast<QAccessibleInterface *>(new RowsList(list))
                 : nullptr;
         }),
         true);
    Q_UNUSED(installed);
}

QAccessibleInterface *AccessibleRow(QWidget *widget, int row)
{
    auto *list = dynamic_cast<RowsList *>(QAccessible::queryAccessibleInterface(widget));
    return list ? list->rowInterface(row) : nullptr;
}
