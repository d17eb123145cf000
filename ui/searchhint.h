#pragma once

#include "domain/direction.h"
#include "wordforms/spellingsearch.h"
#include "wordforms/wordfinder.h"

#include <QLabel>

#include <functional>

class LookUpService;

// The line under the search box's label that says what a search text that is
// no head word stands for: its base forms ("membacakan → baca"), failing them
// the head words it may be a misspelling of, or plainly that there is none.
// Each offered head word is a link; the first is what Enter chooses. The
// offers are one Tab stop: the arrows move among them, Enter or Space
// chooses one, and Esc goes back to the search box.
class SearchHint : public QLabel
{
    Q_OBJECT

public:
    /// Asks service what a text stands for.
    explicit SearchHint(LookUpService &service, QWidget *parent = nullptr);

    /// The other direction's dictionary, for a text the one shown lacks: its
    /// table, read only when asked for (none when it cannot be), and how the
    /// user gets there ("Indonesia - Inggris", "F2").
    struct OtherDirection
    {
        std::function<const LineTable *()> table;
        QString name;
        QString key;
    };

    /// Shows the hint for text over table; spelling suggestions follow a
    /// moment later, when there is no base form to show and the text is a
    /// word of neither language. A text the other direction has is said to be
    /// there.
    void showFor(const LineTable &table, Direction direction, const QString &text, const OtherDirection &other);
    void clear();

    /// The position of the head word Enter chooses: the first offered; -1
    /// when none, when the text is a head word itself, or when the offers are
    /// only related to a missing word.
    qsizetype firstOffer() const;
    /// Whether the head words offered are base forms of the text, not
    /// spellings near it.
    bool offersBaseForms() const { return baseFormsOffered; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

signals:
    void offerChosen(qsizetype position);
    /// The hint's text changed, to plainText ("" when it went).
    void hintShown(const QString &plainText);

private:
    void showSpellings(const QString &word, const QList<qsizetype> &positions);
    // sentence is HTML with the place of its list of head words marked;
    // items are that list's entries, the first of them, where it fits, as
    // firstWithParts.
    void show(const QString &sentence, const QStringList &items, const QList<Offer> &offered,
              const QString &firstWithParts = QString());
    void fit();
    // Puts the keyboard on the offer at index, which becomes the hint's
    // description; say tells a screen reader at once.
    void focusOffer(qsizetype index, bool say);

    LookUpService &service;
    SpellingSearch spelling;
    // The table and the word the spelling search was asked for, whose
    // positions its answer gives.
    LineTable searched;
    QString searchedWord;
    QString searchedText;
    // The searched word has a capital: likely a name, whose spellings are
    // offered but not chosen by Enter.
    bool searchedName = false;
    QList<Offer> offers;
    bool baseFormsOffered = false;
    // The offers stand beside the text's own entry, or beside its absence:
    // none is what the text means.
    bool onlyBeside = false;
    QString shownSentence;
    QStringList shownItems;
    QString shortFirst;
    // The offer the keyboard is on while the hint has the focus.
    qsizetype focused = 0;
};
