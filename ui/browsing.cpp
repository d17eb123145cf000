#include "frmmain.h"

#include "dictionary.h"
#include "wordlist.h"

#include <QLineEdit>
#include <QPlainTextEdit>

void frmMain::lstData_Click()
{
    // With nothing selected the box keeps the meaning it showed last. The
    // lines are the ones this window's list was filled from: another window's
    // load replaces the store's table, not this list.
    const int position = lstData->selectedPosition();
    if (position < 0 || position >= shownLines.size())
        return;
    txtData->setPlainText(DisplayText(shownLines.at(position)));
}

void frmMain::txtCari_Change()
{
    const int remembered = lstData->selectedPosition();
    (void)lstData->setSelectedPosition(lstData->prefixFind(txtCari->text()));
    // A miss leaves nothing selected: go back to where the list was.
    if (lstData->selectedText().isEmpty())
        (void)lstData->setSelectedPosition(remembered);
}

void frmMain::txtCari_KeyDown(int &keyCode, Qt::KeyboardModifiers)
{
    // The modifiers are ignored: Shift+Down moves like Down. A refused move
    // still consumes the key, so the search text never changes.
    if (keyCode == Qt::Key_Up) {
        (void)lstData->setSelectedPosition(lstData->selectedPosition() - 1);
        keyCode = 0;
    } else if (keyCode == Qt::Key_Down) {
        (void)lstData->setSelectedPosition(lstData->selectedPosition() + 1);
        keyCode = 0;
    }
}
