#include "ui/lineeditaccessible.h"

#include "ui/textunits.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

namespace {

class LineEditInterface : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface
{
public:
    explicit LineEditInterface(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text;
        if (kind == QAccessible::Value)
            text = value();
        if (text.isEmpty())
            text = QAccessibleWidget::text(kind);
        if (text.isEmpty() && kind == QAccessible::Description)
            text = lineEdit()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text kind, const QString &text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        QString checked = text;
        int position = 0;
        if (const QValidator *validator = lineEdit()->validator();
            validator && validator->validate(checked, position) != QValidator::Acceptable)
            return;
        lineEdit()->setText(checked);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = lineEdit()->isReadOnly();
        state.passwordEdit = lineEdit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // Text

    int characterCount() const override { return int(lineEdit()->text().size()); }

    QString text(int startOffset, int endOffset) const override
    {
        const QString whole = readable();
        const qsizetype start = std::clamp<qsizetype>(startOffset, 0, whole.size());
        const qsizetype end = std::clamp<qsizetype>(endOffset, start, whole.size());
        return whole.mid(start, end - start);
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return unit(offset, boundary, UnitPlace::Before, startOffset, endOffset);
    }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return unit(offset, boundary, UnitPlace::At, startOffset, endOffset);
    }

    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return unit(offset, boundary, UnitPlace::After, startOffset, endOffset);
    }

    int cursorPosition() const override { return lineEdit()->cursorPosition(); }
    void setCursorPosition(int position) override { lineEdit()->setCursorPosition(position); }

    int selectionCount() const override { return lineEdit()->hasSelectedText() ? 1 : 0; }

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !lineEdit()->hasSelectedText())
            return;
        *startOffset = lineEdit()->selectionStart();
        *endOffset = lineEdit()->selectionEnd();
    }

    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }

    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            lineEdit()->deselect();
    }

    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            lineEdit()->setSelection(startOffset, endOffset - startOffset);
    }

    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // A line edit has one look for all of its text: one run, over all of
        // it. A run of no length at each offset is joined by a screen reader
        // into one that ends a character short, and the last letter goes
        // unsaid.
        if (offset < 0 || offset > characterCount()) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QRect characterRect(int offset) const override
    {
        QLineEdit *edit = lineEdit();
        const QString shown = edit->displayText();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(edit->font());
        const int width = metrics.horizontalAdvance(shown.mid(offset, 1));
        if (width == 0)
            return {};
        const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The line edit tells only the caret place nearest to a point, scrolled
        // or not: the character's middle is where that place passes it.
        const int reach = metrics.horizontalAdvance(shown) + edit->width();
        int low = -reach;
        int high = reach;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (edit->cursorPositionAt(QPoint(middle, caret.center().y())) > offset)
                high = middle;
            else
                low = middle + 1;
        }
        return {edit->mapToGlobal(QPoint(low - width / 2, caret.y())), QSize(width, caret.height())};
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        // The line edit gives the caret place nearest to the point, which is
        // after the character when the point is on its second half.
        const int nearest = lineEdit()->cursorPositionAt(lineEdit()->mapFromGlobal(point));
        return nearest > 0 && characterRect(nearest - 1).contains(point) ? nearest - 1 : nearest;
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        lineEdit()->setCursorPosition(endIndex);
        lineEdit()->setCursorPosition(startIndex);
    }

    // Editable text

    void deleteText(int startOffset, int endOffset) override
    {
        lineEdit()->setText(lineEdit()->text().remove(startOffset, endOffset - startOffset));
    }

    void insertText(int offset, const QString &text) override
    {
        lineEdit()->setText(lineEdit()->text().insert(offset, text));
    }

    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        lineEdit()->setText(lineEdit()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    QLineEdit *lineEdit() const { return static_cast<QLineEdit *>(widget()); }

    // A hidden text is told only by its length.
    QString value() const
    {
        switch (lineEdit()->echoMode()) {
        case QLineEdit::Normal:
            return lineEdit()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(lineEdit()->text().size(), u'*');
        }
    }

    // A hidden text is not read out, in pieces or whole.
    QString readable() const { return lineEdit()->echoMode() == QLineEdit::Normal ? lineEdit()->text() : QString(); }

    QString unit(int offset, QAccessible::TextBoundaryType boundary, UnitPlace place, int *startOffset,
                 int *endOffset) const
    {
        const QString whole = readable();
        // As Qt has them: -1 is the end, and -2 the caret.
        if (offset == -1)
            offset = int(whole.size());
        else if (offset == -2)
            offset = cursorPosition();
        TextUnit found = FindTextUnit(whole, offset, boundary, place);
        *startOffset = found.start;
        *endOffset = found.end;
        return found.text;
    }
};

} // namespace

QAccessibleInterface *LineEditAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(QLineEdit::staticMetaObject.className()))
        return nullptr;
    auto *edit = qobject_cast<QLineEdit *>(object);
    return edit ? new LineEditInterface(edit) : nullptr;
}

void InstallLineEditAccessible()
{
    static const bool installed = (QAccessible::installFactory(LineEditAccessible), true);
    Q_UNUSED(installed);
}
