#include "app/selectedword.h"

#include "wordforms/lookupword.h"

#include <QClipboard>
#include <QGuiApplication>

QString SelectedWord()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    QString text;
    if (clipboard->supportsSelection())
        text = clipboard->text(QClipboard::Selection);
    // Nothing selected, or no primary selection at all: what was copied last.
    if (text.trimmed().isEmpty())
        text = clipboard->text(QClipboard::Clipboard);
    return FirstWord(text);
}
