#include "ui/meaningfield.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {

// The signs that stand for CR and LF in the field.
constexpr QChar CarriageReturnSign(0x240D);
constexpr QChar LineFeedSign(0x240A);

QString withSigns(QString text)
{
    return text.replace(QLatin1Char('\r'), CarriageReturnSign).replace(QLatin1Char('\n'), LineFeedSign);
}

} // namespace

MeaningField::MeaningField(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

QString MeaningField::text() const
{
    // The raw text, as the plain one turns no-break spaces into spaces.
    return document()
        ->toRawText()
        .replace(CarriageReturnSign, QLatin1Char('\r'))
        .replace(LineFeedSign, QLatin1Char('\n'));
}

void MeaningField::setText(const QString &text)
{
    setPlainText(withSigns(text));
    moveCursor(QTextCursor::End);
}

void MeaningField::keyPressEvent(QKeyEvent *event)
{
    // Left to the dialog, whose default button is OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MeaningField::insertFromMimeData(const QMimeData *source)
{
    // Plain text only, as a one-line field takes it.
    insertPlainText(withSigns(source->text()));
}
