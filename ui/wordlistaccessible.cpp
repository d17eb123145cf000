#include "ui/wordlistaccessible.h"

#include "ui/wordlist.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

class WordRow : public QAccessibleInterface
{
public:
    WordRow(WordList *list, int position)
        : list(list)
        , position(position)
    { }

    bool isValid() const override { return list && position < list->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(list); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name && isValid() ? list->itemText(position) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect row = list->rowRect(position);
        return {list->viewport()->mapToGlobal(row.topLeft()), row.size()};
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.selectable = true;
        state.focusable = true;
        state.selected = list->selectedPosition() == position;
        state.focused = state.selected && list->hasFocus();
        state.offscreen = !list->viewport()->rect().intersects(list->rowRect(position));
        state.invisible = state.offscreen || !list->isVisible();
        return state;
    }

private:
    QPointer<WordList> list;
    int position;
};

class WordListInterface : public QAccessibleWidget
{
public:
    explicit WordListInterface(WordList *list)
        : QAccessibleWidget(list, QAccessible::List)
    { }

    ~WordListInterface() override
    {
        for (const QAccessible::Id id : std::as_const(rows))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return wordList()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // Made once a row and kept, as assistive technology holds on to it.
        if (const auto known = rows.constFind(index); known != rows.cend())
            return QAccessible::accessibleInterface(*known);
        QAccessibleInterface *row = new WordRow(wordList(), index);
        rows.insert(index, QAccessible::registerAccessibleInterface(row));
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
            if (QAccessible::accessibleInterface(row.value()) == child)
                return row.key() < childCount() ? row.key() : -1;
        }
        return -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        const WordList *list = wordList();
        return child(list->rowAt(list->viewport()->mapFromGlobal(QPoint(x, y))));
    }

    QAccessibleInterface *focusChild() const override
    {
        return wordList()->hasFocus() ? child(wordList()->selectedPosition()) : nullptr;
    }

private:
    WordList *wordList() const { return static_cast<WordList *>(widget()); }

    mutable QHash<int, QAccessible::Id> rows;
};

} // namespace

QAccessibleInterface *WordListAccessible(const QString &className, QObject *object)
{
    if (className != QLatin1String(WordList::staticMetaObject.className()))
        return nullptr;
    auto *list = qobject_cast<WordList *>(object);
    return list ? new WordListInterface(list) : nullptr;
}
