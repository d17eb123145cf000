#include "frmedit.h"
#include "frmmain.h"

#include "dictionary.h"
#include "messages.h"
#include "windows1252.h"
#include "wordlist.h"

#include <QLineEdit>

namespace {

// Waits until the dialog is closed; by then it is discarded.
void showModally(frmEdit *dialog)
{
    // An open About view is the same window: without hiding it first the
    // modal show would find it shown and leave the main window usable.
    dialog->hide();
    dialog->exec();
}

// The character that starts at, by name or as itself, with its code.
QString describeCharacter(QStringView at)
{
    const bool pair = at.size() > 1 && at[0].isHighSurrogate() && at[1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(at[0], at[1]) : at[0].unicode();
    const QString number = QStringLiteral("U+") + QString::number(code, 16).toUpper().rightJustified(4, u'0');
    switch (code) {
    case U'\t':
        return QStringLiteral("TAB (%1)").arg(number);
    case U'\r':
        return QStringLiteral("CR (%1)").arg(number);
    case U'\n':
        return QStringLiteral("LF (%1)").arg(number);
    }
    return QStringLiteral("'%1' (%2)").arg(at.first(pair ? 2 : 1), number);
}

// Why the field's text cannot go into a file line, or "" when it can. A
// character the file's code page lacks would be lost; a line break would
// split the line, and a TAB in the word would move part of it into the meaning.
QString refusal(const QString &fieldName, const QString &text, QStringView forbidden)
{
    if (const qsizetype at = FindUnencodable(text); at >= 0) {
        return QStringLiteral("Karakter %1 pada %2 tidak dapat disimpan di kamus !")
            .arg(describeCharacter(QStringView(text).mid(at)), fieldName);
    }
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (forbidden.contains(text[at])) {
            return QStringLiteral("%1 tidak boleh berisi karakter %2 !")
                .arg(fieldName, describeCharacter(QStringView(text).mid(at)));
        }
    }
    return {};
}

} // namespace

void frmMain::mnuTambah_Click()
{
    frmEdit *dialog = editForm();
    dialog->setWindowTitle(AddCaption);
    showModally(dialog);
}

void frmMain::mnuPerbaiki_Click()
{
    const QString word = lstData->selectedText();
    const int position = lstData->selectedPosition();
    if (word.isEmpty() || position >= shownLines.size())
        return;
    // The whole meaning, further TABs included, so OK without a change
    // writes the entry back as it was.
    const QString &line = shownLines.at(position);
    const qsizetype tab = line.indexOf(u'\t');

    frmEdit *dialog = editForm();
    dialog->setWindowTitle(EditCaption);
    dialog->txtKata->setText(word);
    dialog->txtArti->setText(tab < 0 ? QString() : line.mid(tab + 1));
    showModally(dialog);
}

void frmEdit::btnOK_Click()
{
    // A word with blanks around it would sort apart from its letters and
    // never be found by typing it.
    txtKata->setText(txtKata->text().trimmed());
    txtArti->setText(txtArti->text().trimmed());
    if (txtArti->text().isEmpty() || txtKata->text().isEmpty()) {
        ShowMessage(this, QStringLiteral("Isikan Kata Dan Arti !"), QMessageBox::NoIcon);
        return;
    }
    txtKata->setText(txtKata->text().toLower());

    QString refused = refusal(QStringLiteral("Kata"), txtKata->text(), u"\t\r\n");
    if (refused.isEmpty())
        refused = refusal(QStringLiteral("Arti"), txtArti->text(), u"\r\n");
    if (!refused.isEmpty()) {
        ShowMessage(this, refused, QMessageBox::Warning);
        return;
    }

    if (windowTitle() == AddCaption)
        addEntry();
    else
        replaceEntry();
}

void frmEdit::addEntry()
{
    WordList *list = mainWindow.lstData;
    const QString word = txtKata->text();
    // On a miss this clears the selection; the meaning box keeps its text.
    (void)list->setSelectedPosition(list->exactFind(word));
    if (!list->selectedText().isEmpty()) {
        ShowMessage(this, QStringLiteral("Kata ini sudah ada !"), QMessageBox::Warning);
        return;
    }

    StoreStatus inserted = mainWindow.claimStoreTable();
    // The table is still the one the file is written from, so this is where
    // the new line lands.
    const qsizetype written = InsertionPoint(word);
    if (inserted.ok)
        inserted = InsertEntry(word, txtArti->text());
    if (!inserted.ok) {
        // Stays open with the texts, to be tried again.
        ReportUnsavedChange(mainWindow, this, inserted);
        return;
    }
    mainWindow.LoadDictionary(DictPath);
    (void)list->setSelectedPosition(int(written));
    accept();
}

void frmEdit::replaceEntry()
{
    WordList *list = mainWindow.lstData;
    const QString word = txtKata->text();
    StoreStatus replaced = mainWindow.claimStoreTable();
    if (replaced.ok)
        replaced = ReplaceEntry(list->selectedPosition(), word, txtArti->text());
    if (!replaced.ok) {
        ReportUnsavedChange(mainWindow, this, replaced);
        // After a reload the selected position may name another entry.
        if (replaced.changedElsewhere)
            reject();
        return;
    }
    // The table now lacks the replaced line, as the file does before the new
    // line, so this is where the new line landed. Selecting by position
    // rather than by text finds it even beside a head word equal but for case.
    const qsizetype written = InsertionPoint(word);
    mainWindow.LoadDictionary(DictPath);
    (void)list->setSelectedPosition(int(written));
    accept();
}
