#pragma once

#include <QPlainTextEdit>

// The entry dialog's meaning: one line of the dictionary file, shown wrapped
// over as many lines as the field is tall. Enter and Esc are the dialog's,
// Tab moves on. A line break pasted or set stays in the text for OK to
// refuse, as in a one-line field; the field cannot hold it as a break, so it
// shows a sign for it instead.
class MeaningField : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MeaningField(QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};
