#include "ui/wordlist.h"

#include "store/dictionaryfile.h"
#include "store/linetable.h"
#include "store/sensebreaks.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>

WordList::WordList(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    // The one for any scroll area would tell assistive technology of no words.
    InstallAccessibleRows();
    setFocusPolicy(Qt::StrongFocus);
    // Opaque, so that showing it again does not draw what lies under it.
    setAutoFillBackground(true);
    // Words too long for the list are cut short with an ellipsis instead.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(1);
    measureRows();
}

void WordList::showTable(const LineTable *newTable)
{
    table = newTable;
    selected = -1;
    typedSoFar.clear();
    updateScrollRange();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

int WordList::count() const
{
    return table ? int(table->size()) : 0;
}

bool WordList::setSelectedPosition(int position)
{
    if (position < -1 || position >= count())
        return false;
    // A step to a neighbour scrolls by a row, and an entry in view stays
    // where it is; a jump out of view, as a search makes, puts the entry at
    // the top with the words that follow it.
    const bool step = selected >= 0 && qAbs(position - selected) == 1;
    const bool inView = viewport()->rect().contains(rowRect(position));
    select(position, step || inView ? Scroll::Least : Scroll::ToTop);
    return true;
}

QString WordList::itemText(int position) const
{
    return table->headWord(position);
}

QString WordList::selectedText() const
{
    return selected < 0 ? QString() : itemText(selected);
}

int WordList::prefixFind(QStringView prefix) const
{
    return table ? int(table->findPrefix(prefix)) : -1;
}

int WordList::exactFind(QStringView text) const
{
    return table ? int(table->findExact(text)) : -1;
}

bool WordList::selectByText(QStringView text)
{
    const int position = exactFind(text);
    return position >= 0 && setSelectedPosition(position);
}

QRect WordList::rowRect(int position) const
{
    const int height = rowHeight();
    return {0, (position - topPosition()) * height, viewport()->width(), height};
}

int WordList::rowAt(QPoint point) const
{
    const int position = positionAt(point.y());
    return position >= 0 && rowRect(position).contains(point) ? position : -1;
}

int WordList::topPosition() const
{
    return verticalScrollBar()->value();
}

int WordList::rowsInView() const
{
    // With the row cut short at the bottom.
    return wholeRowsInView() + 1;
}

QString WordList::rowDescription(int position) const
{
    const QString line = table->at(position);
    const QStringView meaning = Meaning(line);
    SenseBreaks breaks;
    qsizetype end = 0;
    while (end < meaning.size() && breaks.at(meaning.data(), end, meaning.size()) == 0)
        ++end;
    return meaning.first(end).toString();
}

void WordList::select(int position, Scroll scroll)
{
    if (position >= 0)
        scrollToShow(position, scroll);
    const int previous = std::exchange(selected, position);
    if (previous == position)
        return;
    viewport()->update(rowRect(previous));
    viewport()->update(rowRect(position));
    if (QAccessible::isActive()) {
        // The row left is told first, so nothing is heard as selected twice.
        if (previous >= 0 && previous < count())
            tellRow(previous, QAccessible::SelectionRemove);
        if (position >= 0) {
            tellRow(position, QAccessible::Selection);
            if (hasFocus())
                tellFocusedRow();
        }
    }
    emit selectionEvent();
}

void WordList::scrollToShow(int position, Scroll scroll)
{
    QScrollBar *bar = verticalScrollBar();
    const int top = bar->value();
    if (scroll == Scroll::ToTop || position < top)
        bar->setValue(position);
    else if (const int rows = wholeRowsInView(); position >= top + rows)
        bar->setValue(position - rows + 1);
}

void WordList::updateScrollRange()
{
    const int rows = wholeRowsInView();
    verticalScrollBar()->setRange(0, std::max(0, count() - rows));
    verticalScrollBar()->setPageStep(rows);
}

int WordList::rowHeight() const
{
    return rowPixels;
}

void WordList::measureRows()
{
    // As tall as the style makes a row of text in its own item views.
    QStyleOptionViewItem row;
    row.initFrom(this);
    row.features = QStyleOptionViewItem::HasDisplay;
    row.text = QStringLiteral("Xg");
    rowPixels = std::max(1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &row, {}, this).height());
    updateScrollRange();
}

int WordList::wholeRowsInView() const
{
    return std::max(1, viewport()->height() / rowHeight());
}

int WordList::positionAt(int y) const
{
    if (count() == 0)
        return -1;
    // Rounded down, so a point above the list is the row above the top one.
    const int height = rowHeight();
    const int rows = y >= 0 ? y / height : (y - height + 1) / height;
    return std::clamp(topPosition() + rows, 0, count() - 1);
}

void WordList::paintEvent(QPaintEvent *event)
{
    if (count() == 0)
        return;
    QPainter painter(viewport());
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
        : isActiveWindow()                          ? QPalette::Active
                                                    : QPalette::Inactive;
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const QRect dirty = event->rect();
    const int first = positionAt(std::max(0, dirty.top()));
    const int last = positionAt(dirty.bottom());
    for (int position = first; position <= last; ++position) {
        const QRect row = rowRect(position);
        const bool isSelected = position == selected;
        if (isSelected)
            painter.fillRect(row, palette().brush(group, QPalette::Highlight));
        painter.setPen(palette().color(group, isSelected ? QPalette::HighlightedText : QPalette::Text));
        const QRect text = row.adjusted(margin, 0, -margin, 0);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
        const QString word = table->headWord(position);
        // Drawn first and measured on the way, as nearly every word fits: a
        // word measured before it is drawn is laid out twice. One too wide is
        // wiped and drawn again, ending in "...".
        QRect drawn;
        painter.drawText(text, flags, word, &drawn);
        if (drawn.width() > text.width()) {
            const QPalette::ColorRole background = isSelected ? QPalette::Highlight : viewport()->backgroundRole();
            painter.fillRect(text, palette().brush(group, background));
            painter.drawText(text, flags, fontMetrics().elidedText(word, Qt::ElideRight, text.width()));
        }
        if (isSelected && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = row;
            focus.backgroundColor = palette().color(group, QPalette::Highlight);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
}

void WordList::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void WordList::keyPressEvent(QKeyEvent *event)
{
    const int last = count() - 1;
    const int page = std::max(1, wholeRowsInView() - 1);
    int target = -1;
    switch (event->key()) {
    case Qt::Key_Up:
        target = selected - 1;
        break;
    case Qt::Key_Down:
        target = selected + 1;
        break;
    case Qt::Key_PageUp:
        target = selected - page;
        break;
    case Qt::Key_PageDown:
        target = selected < 0 ? page : selected + page;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = last;
        break;
    default:
        if (const QString typed = event->text(); !typed.isEmpty() && typed.at(0).isPrint()
            && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            searchByKeyboard(typed);
            return;
        }
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    if (last >= 0)
        select(std::clamp(target, 0, last), Scroll::Least);
}

// Letters typed in quick succession make one prefix to look for, as in a
// search box.
void WordList::searchByKeyboard(const QString &typed)
{
    if (!sinceLastTyped.isValid() || sinceLastTyped.elapsed() > QApplication::keyboardInputInterval())
        typedSoFar.clear();
    sinceLastTyped.start();
    typedSoFar += typed;
    if (const int found = prefixFind(typedSoFar); found >= 0)
        (void)setSelectedPosition(found);
}

void WordList::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (const int position = rowAt(event->position().toPoint()); position >= 0)
        select(position, Scroll::Least);
}

void WordList::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // Dragging moves the selection, and past either edge scrolls it.
    if (const int position = positionAt(event->position().toPoint().y());
        (event->buttons() & Qt::LeftButton) && position >= 0)
        select(position, Scroll::Least);
}

void WordList::mouseReleaseEvent(QMouseEvent *event)
{
    // The press made the choice; the release is this list's all the same.
    event->accept();
}

void WordList::changeEvent(QEvent *event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        measureRows();
}

void WordList::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(rowRect(selected));
    // The focus is the selected row's: told once the list's own focus event,
    // which follows this one, has gone.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus() && selected >= 0)
                    tellFocusedRow();
            },
            Qt::QueuedConnection);
}

void WordList::tellFocusedRow()
{
    tellRow(selected, QAccessible::Focus);
}

void WordList::tellRow(int position, QAccessible::Event what)
{
    if (QAccessibleInterface *row = AccessibleRow(this, position)) {
        QAccessibleEvent event(row, what);
        QAccessible::updateAccessibility(&event);
    }
}

void WordList::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(rowRect(selected));
}
