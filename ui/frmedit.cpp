#include "ui/frmedit.h"

#include "domain/dictionarysession.h"
#include "store/windows1252.h"
#include "ui/lineeditaccessible.h"
#include "ui/messages.h"
#include "ui/palette.h"
#include "ui/programicon.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <limits>

namespace {

// The character that starts at, by name or as itself, with its code.
QString describeCharacter(QStringView at)
{
    const bool pair = at.size() > 1 && at[0].isHighSurrogate() && at[1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(at[0], at[1]) : at[0].unicode();
    const QString number = CodePointName(code);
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
        return frmEdit::tr("Karakter %1 pada %2 tidak dapat disimpan di kamus !")
            .arg(describeCharacter(QStringView(text).mid(at)), fieldName);
    }
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (forbidden.contains(text[at])) {
            return frmEdit::tr("%1 tidak boleh berisi karakter %2 !")
                .arg(fieldName, describeCharacter(QStringView(text).mid(at)));
        }
    }
    return {};
}

// Where the entry dialog's fields start: right of the wider label.
int editingFieldLeft(const QLabel &word, const QLabel &meaning)
{
    const int margin = pixels(120);
    return margin + std::max(word.width(), meaning.width()) + margin;
}

// A caption as the user reads it, in the language loaded.
QString shown(const QString &caption)
{
    return QCoreApplication::translate("frmEdit", caption.toUtf8().constData());
}

} // namespace

frmEdit::frmEdit(DictionarySession &session)
    : QDialog(nullptr)
    , session(session)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // A window of its own, with no parent to take the icon from.
    setWindowIcon(ProgramIcon());
    setAutoFillBackground(true);
    useBlackOnWhite(this);
    InstallLineEditAccessible();
    createControls();
    // Like every caption change, this one lays out the face: here the About view.
    setWindowTitle(tr("About"));
    // Esc ends the About view by hiding it, which WA_DeleteOnClose does not
    // see; it must discard the dialog like a close.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

void frmEdit::createControls()
{
    txtKata = new QLineEdit(this);
    txtKata->setObjectName(QStringLiteral("txtKata"));
    // The default limit of 32767 would cut a long word on the way in.
    txtKata->setMaxLength(std::numeric_limits<int>::max());
    txtArti = new MeaningField(this);
    txtArti->setObjectName(QStringLiteral("txtArti"));

    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    connect(btnOK, &QPushButton::clicked, this, &frmEdit::btnOK_Click);

    Label1 = new QLabel(tr("Kata"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(tr("Arti"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    // The labels name their fields to a screen reader; with no "&" in them
    // their texts show as they are.
    Label1->setBuddy(txtKata);
    Label2->setBuddy(txtArti);

    Command1 = new QPushButton(tr("Close"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(3000, 2880, 1215, 375));
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);

    Label3 = new QLabel(tr("About"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->move(pixels(0), pixels(120));

    Label4 = new QLabel(tr("Brenvik Dictionary V1.0 "), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    // Fontconfig maps Times New Roman to a metric twin such as Liberation
    // Serif; the hint keeps it a serif where no twin is installed.
    QFont serif(QStringLiteral("Times New Roman"), 12);
    serif.setStyleHint(QFont::Serif);
    Label4->setFont(serif);
    Label4->move(pixels(240), pixels(600));

    Label5 = new QLabel(QStringLiteral("www.brenvik-dictionary.example"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->move(pixels(240), pixels(1080));

    Label6 = new QLabel(tr("Hak cipta (c) 2026 Brenvik Dictionary"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->move(pixels(240), pixels(1680));

    for (QLabel *label : {Label1, Label2, Label3, Label4, Label5, Label6})
        label->adjustSize();

    setTabOrder(txtKata, txtArti);
    setTabOrder(txtArti, btnOK);
    setTabOrder(btnOK, Command1);
}

void frmEdit::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        showFace();
    QDialog::changeEvent(event);
}

void frmEdit::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (editing())
        placeEditingControls();
}

bool frmEdit::editing() const
{
    return windowTitle() == shown(AddCaption) || windowTitle() == shown(EditCaption);
}

void frmEdit::showFace()
{
    const bool editing = this->editing();
    for (QWidget *control : std::initializer_list<QWidget *> {txtKata, txtArti, btnOK, Label1, Label2})
        control->setVisible(editing);
    for (QWidget *control : std::initializer_list<QWidget *> {Command1, Label3, Label4, Label5, Label6})
        control->setVisible(!editing);
    btnOK->setDefault(editing);
    Command1->setDefault(!editing);
    if (editing)
        layOutEditing();
    else
        layOutAbout();
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    if (editing)
        txtKata->setFocus();
}

void frmEdit::layOutAbout()
{
    setFixedSize(pixels(4230), pixels(3345));
}

void frmEdit::layOutEditing()
{
    // The designed size is the least; the room a larger dialog gives goes to
    // the meaning, so that a long one shows whole.
    const int fieldRight = editingFieldLeft(*Label1, *Label2) + pixels(2835);
    const int okBottom = pixels(1560) + pixels(375);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setMinimumSize(fieldRight + pixels(240), okBottom + pixels(240));
    resize(minimumSize());
    placeEditingControls();
}

void frmEdit::placeEditingControls()
{
    // The fields and OK keep their places relative to each other, OK below
    // the meaning; the labels move out from under the fields to stand beside
    // them, where they stand at the designed size.
    const QSize extra = size().expandedTo(minimumSize()) - minimumSize();
    const int margin = pixels(120);
    const int fieldLeft = editingFieldLeft(*Label1, *Label2);
    txtKata->setGeometry(QRect(fieldLeft, pixels(240), pixels(2835) + extra.width(), pixels(315)));
    txtArti->setGeometry(QRect(fieldLeft, pixels(600), pixels(2835) + extra.width(), pixels(675) + extra.height()));
    btnOK->setGeometry(
        QRect(fieldLeft + pixels(360) + extra.width() / 2, pixels(1560) + extra.height(), pixels(2535), pixels(375)));
    Label1->move(margin, txtKata->y() + (pixels(315) - Label1->height()) / 2);
    Label2->move(margin, txtArti->y() + (pixels(675) - Label2->height()) / 2);
}

void frmEdit::showModally()
{
    // An open About view is this same window: without hiding it first the
    // modal show would find it shown and leave the main window usable.
    hide();
    exec();
}

void frmEdit::showToAdd()
{
    target = session.target();
    setWindowTitle(shown(AddCaption));
    showModally();
}

void frmEdit::showToEdit(qsizetype position)
{
    // The whole meaning, further TABs included, so OK without a change
    // writes the entry back as it was.
    const QString line = session.lines().at(position);
    target = session.target(position);
    setWindowTitle(shown(EditCaption));
    txtKata->setText(HeadWord(line).toString());
    txtArti->setText(Meaning(line).toString());
    showModally();
}

void frmEdit::btnOK_Click()
{
    // A word with blanks around it would sort apart from its letters and
    // never be found by typing it.
    txtKata->setText(txtKata->text().trimmed());
    txtArti->setText(txtArti->text().trimmed());
    if (txtArti->text().isEmpty() || txtKata->text().isEmpty()) {
        ShowMessage(this, tr("Isikan Kata Dan Arti !"), QMessageBox::NoIcon);
        return;
    }
    txtKata->setText(txtKata->text().toLower());

    QString refused = refusal(tr("Kata"), txtKata->text(), u"\t\r\n");
    if (refused.isEmpty())
        refused = refusal(tr("Arti"), txtArti->text(), u"\r\n");
    if (!refused.isEmpty()) {
        ShowMessage(this, refused, QMessageBox::Warning);
        return;
    }

    if (windowTitle() == shown(AddCaption))
        addEntry();
    else
        replaceEntry();
}

void frmEdit::addEntry()
{
    const QString word = txtKata->text();
    // The table to look in is the one the dialog was opened on.
    if (refusedWhenOutdated(session.refusedUnlessHeld(target)))
        return;
    // On a miss this clears the selection; the meaning box keeps its text.
    const qsizetype existing = session.lines().findExact(word);
    session.setCurrent(existing);
    if (existing >= 0) {
        ShowMessage(this, tr("Kata ini sudah ada !"), QMessageBox::Warning);
        return;
    }
    const Result<> added = session.add(target, word, txtArti->text());
    if (added) {
        accept();
        return;
    }
    // Stays open with the texts, to be tried again, unless its dictionary is gone.
    if (refusedWhenOutdated(added))
        return;
    ReportUnsavedChange(this, added.error(), session);
    // Read again for this very add: trying again adds to what was read.
    if (added.error().changedElsewhere() && session.path() == target.path)
        target = session.target();
}

void frmEdit::replaceEntry()
{
    const Result<> replaced = session.replace(target, txtKata->text(), txtArti->text());
    if (replaced) {
        accept();
        return;
    }
    if (refusedWhenOutdated(replaced))
        return;
    ReportUnsavedChange(this, replaced.error(), session);
    // After the reload the edited position may name another entry.
    if (replaced.error().changedElsewhere())
        reject();
}

// A dialog whose entry or dictionary is gone has nothing left to write to:
// it says so and closes. True when written was refused for that.
bool frmEdit::refusedWhenOutdated(const Result<> &written)
{
    if (written || !written.error().outdated())
        return false;
    ReportUnsavedChange(this, written.error(), session);
    reject();
    return true;
}
