#pragma once

#include "store/meaningsearch.h"

#include <QDialog>
#include <QTimer>

#include <optional>

class MeaningHits;
class QLabel;
class QLineEdit;
class QListView;

// Finds entries by the words of their meanings: a search line, below it the
// matching entries, those holding the query's words as whole words first,
// and their count. Typing shows the first matches at once and finds the rest
// a piece at a time from the event loop, so typing never waits for the whole
// table; a whole-word match found late still goes in above the others.
// Accepting it chooses an entry.
class frmCariArti : public QDialog
{
    Q_OBJECT

public:
    /// Searches table, which must outlive the dialog and stay unchanged.
    explicit frmCariArti(const LineTable &table, QWidget *parent = nullptr);

    /// The table position of the entry the dialog was accepted with; -1 when
    /// it was not.
    int selectedPosition() const;

    /// Whether the matches shown, and their count, are still growing.
    bool isSearching() const { return moreTimer.isActive(); }

    QLineEdit *txtCariArti;
    QListView *lstHasil;
    QLabel *lblJumlah;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void txtCariArti_Change();
    void findMore();
    void showCount();
    void tellCount();
    void txtCariArti_KeyDown(int key);
    void lstHasil_DblClick(const QModelIndex &index);
    void choose(int row);

    FoldedMeanings meanings;
    std::optional<MeaningSearch> search;
    MeaningHits *hits;
    QTimer moreTimer;
    int chosenPosition = -1;
};
