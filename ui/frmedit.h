#pragma once

#include "domain/dictionarysession.h"
#include "ui/meaningfield.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The one dialog: the About view, and the editor of one entry when its
// caption is "Tambah Kata" or "Perbaiki Kata" (translated where a translation
// is loaded). The caption alone picks the face, so a caption change re-lays
// the dialog out. It has no owner window and is discarded on every close.
class frmEdit : public QDialog
{
    Q_OBJECT

public:
    /// session is the dictionary OK changes; the dialog has no parent window.
    explicit frmEdit(DictionarySession &session);

    /// Shows the editor for a new entry of the dictionary open now and waits
    /// until it is closed.
    void showToAdd();
    /// Shows the editor for the entry at position of the table as it stands
    /// now and waits until it is closed.
    void showToEdit(qsizetype position);

    /// Checks the two fields and writes the entry: added under the caption
    /// "Tambah Kata" (translated), replacing the edited entry under any other
    /// caption.
    void btnOK_Click();

    QLineEdit *txtKata;
    MeaningField *txtArti;
    QPushButton *btnOK;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Command1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    bool editing() const;
    void showFace();
    void layOutEditing();
    void placeEditingControls();
    void layOutAbout();
    void showModally();
    void addEntry();
    void replaceEntry();
    bool refusedWhenOutdated(const Result<> &written);

    DictionarySession &session;
    // What OK writes to: taken when the dialog opens, whatever happens to
    // the session while it is open.
    EntryTarget target;
};

/// The captions that make the dialog an editor, as written; the dialog shows
/// them translated where a translation is loaded.
inline const QString AddCaption = QStringLiteral(QT_TRANSLATE_NOOP("frmEdit", "Tambah Kata"));
inline const QString EditCaption = QStringLiteral(QT_TRANSLATE_NOOP("frmEdit", "Perbaiki Kata"));
