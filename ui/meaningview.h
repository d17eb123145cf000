#pragma once

#include <QPlainTextEdit>

#include <utility>
#include <vector>

// The main window's meaning box: an entry's head word, then its meaning with
// each sense on a line of its own, as the exports write them. Copied, the
// meaning is the file's text again, its senses on one line.
class MeaningView : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit MeaningView(QWidget *parent = nullptr);

    /// Shows a line of the dictionary file: "word =", then the meaning.
    void showEntry(QStringView line);

protected:
    QMimeData *createMimeDataFromSelection() const override;

private:
    // Where the shown text breaks a sense off, and what the file has there.
    std::vector<std::pair<qsizetype, QString>> senseBreaks;
};
