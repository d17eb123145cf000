#include "ui/searchhint.h"

#include "domain/lookupservice.h"
#include "ui/announcement.h"
#include "wordforms/lookupword.h"

#include <QKeyEvent>
#include <QPalette>
#include <QTextDocumentFragment>

namespace {

// As many head words as a hint offers.
constexpr qsizetype MostOffered = 5;

// Where a hint's list of head words goes in its sentence.
const QString ListPlace = QStringLiteral("\uE000");

QString link(const Offer &offer, qsizetype index)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(index).arg(offer.headWord.toHtmlEscaped());
}

QStringList links(const QList<Offer> &offers)
{
    QStringList linked;
    for (qsizetype i = 0; i < offers.size(); ++i)
        linked.append(link(offers[i], i));
    return linked;
}

// The offer the keyboard is on, drawn as selected text is; item holds the
// offer's one link.
QString marked(QString item, const QPalette &colours)
{
    const QString selected =
        QStringLiteral("<span style=\"background-color: %1; color: %2\">")
            .arg(colours.color(QPalette::Highlight).name(), colours.color(QPalette::HighlightedText).name());
    item.insert(item.indexOf(QLatin1String("</a>")), QLatin1String("</span>"));
    item.insert(item.indexOf(u'>', item.indexOf(QLatin1String("<a "))) + 1, selected);
    return item;
}

} // namespace

SearchHint::SearchHint(LookUpService &service, QWidget *parent)
    : QLabel(parent)
    , service(service)
{
    setTextFormat(Qt::RichText);
    // The keyboard moves among the offers here: Qt's label would take each
    // link for a Tab stop of its own.
    setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // Only the offers take the focus, and only while there are some.
    setFocusPolicy(Qt::NoFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Link, QColor(Qt::blue).darker(150));
    setPalette(colours);
    connect(this, &QLabel::linkActivated, this, [this](const QString &index) {
        const qsizetype chosen = index.toLongLong();
        if (chosen >= 0 && chosen < offers.size())
            emit offerChosen(offers[chosen].position);
    });
    connect(&spelling, &SpellingSearch::found, this, &SearchHint::showSpellings);
}

void SearchHint::showFor(const LineTable &table, Direction direction, const QString &text, const OtherDirection &other)
{
    spelling.cancel();
    // Nothing to look at: the word lists are read only when there is.
    if (TextWord(text).isEmpty()) {
        clear();
        return;
    }
    service.prepare();
    const Language language = direction.headWords();
    const Finding finding = FindBaseForms(table, language, text, service.irregularFormsOf(language));
    const QString shownText = text.trimmed().toHtmlEscaped();
    if (finding.exact >= 0) {
        // A head word that is also an irregular form ("saw") offers its base
        // beside it, else the phrases it begins; Enter stays on the word
        // itself.
        const QList<Offer> bases = IrregularBasesBeside(table, service.irregularFormsOf(language), text);
        const QList<Offer> phrases = PhrasesBeginningWith(table, text, MostOffered);
        if (!bases.isEmpty())
            show(tr("%1 → %2").arg(shownText, ListPlace), links(bases), bases);
        else if (!phrases.isEmpty())
            show(tr("%1: juga %2").arg(shownText, ListPlace), links(phrases), phrases);
        else
            clear();
        onlyBeside = true;
        return;
    }
    const Language otherLanguage = direction.meanings();
    const auto inOther = [&](bool exactOnly) {
        const LineTable *otherTable = other.table ? other.table() : nullptr;
        if (!otherTable)
            return false;
        const Finding there = FindBaseForms(*otherTable, otherLanguage, text, service.irregularFormsOf(otherLanguage));
        return there.exact >= 0 || (!exactOnly && !there.baseForms.isEmpty());
    };
    const auto showInOther = [&] {
        show(tr("%1: ada di %2, %3").arg(shownText, other.name.toHtmlEscaped(), other.key), {}, {});
    };
    const SearchedDictionary dictionary = service.searched(table, direction);
    const QList<Offer> forms = finding.baseForms.first(qMin(MostOffered, finding.baseForms.size()));
    if (!forms.isEmpty()) {
        // How the word is built shows for the first offer only, which Enter
        // chooses; the others are there to be clicked.
        QStringList shown = links(forms);
        QString firstWithParts;
        if (!forms.first().parts.isEmpty())
            firstWithParts = tr("%1 (%2)").arg(shown.first(), forms.first().parts.toHtmlEscaped());
        show(tr("%1 → %2").arg(shownText, ListPlace), shown, forms, firstWithParts);
        baseFormsOffered = true;
        return;
    }
    // The head words of the other direction, then its base forms, come
    // before a guess in this one; the search box stays in its direction.
    if (inOther(true)) {
        showInOther();
        return;
    }
    // A longer head word begins with the text: the word may still be being
    // typed, and a guess at its spelling would be noise. A phrase beginning
    // with the whole word ("lanjut usia") says the word is complete.
    const QList<Offer> phrases = PhrasesBeginningWith(table, text, MostOffered);
    if (finding.prefix >= 0 && phrases.isEmpty()) {
        clear();
        return;
    }
    if (inOther(false)) {
        showInOther();
        return;
    }
    // Made from the same root ("evident" → evidence): Enter chooses it, as
    // it would a base form, but it is said to be another word.
    if (const QList<Offer> rooted = RelatedFormOffers(dictionary, text, MostOffered); !rooted.isEmpty()) {
        show(tr("%1 → %2 (kata terkait)").arg(shownText, ListPlace), links(rooted), rooted);
        baseFormsOffered = true;
        return;
    }
    clear();
    // A word of either language is missing, not misspelt: no look-alike is
    // offered for it, only the phrases it begins and words of the same
    // meaning, marked as such.
    if (!IsMisspelt(text, service.wordChecks().of(language), &service.wordChecks().of(otherLanguage))) {
        QList<Offer> beside = phrases;
        for (const Offer &offer : SameMeaningOffers(dictionary, text, MostOffered)) {
            if (beside.size() < MostOffered)
                beside.append(offer);
        }
        QStringList items = links(beside);
        for (qsizetype i = phrases.size(); i < items.size(); ++i)
            items[i].prepend(QStringLiteral("≈ "));
        show(beside.isEmpty() ? tr("%1: tidak ada di kamus ini").arg(shownText)
                              : tr("%1: tidak ada di kamus ini; %2").arg(shownText, ListPlace),
             items, beside);
        onlyBeside = true;
        return;
    }
    searched = table;
    searchedWord = finding.word;
    searchedText = text.trimmed();
    searchedName = HasCapital(text);
    spelling.request(searched, language, service.irregularFormsOf(language), finding.word, MostOffered);
}

void SearchHint::showSpellings(const QString &word, const QList<qsizetype> &positions)
{
    if (word != searchedWord)
        return;
    if (positions.isEmpty()) {
        show(tr("Tidak ada: %1").arg(searchedText.toHtmlEscaped()), {}, {});
        return;
    }
    QList<Offer> spelt;
    for (const qsizetype position : positions)
        spelt.append(Offer {position, searched.headWord(position), QString()});
    show(tr("Mungkin maksud Anda: %1").arg(ListPlace), links(spelt), spelt);
    onlyBeside = searchedName;
}

void SearchHint::clear()
{
    spelling.cancel();
    searchedWord.clear();
    searched = LineTable();
    if (text().isEmpty())
        return;
    show(QString(), {}, {});
}

void SearchHint::show(const QString &sentence, const QStringList &items, const QList<Offer> &offered,
                      const QString &firstWithParts)
{
    offers = offered;
    baseFormsOffered = false;
    onlyBeside = false;
    shownSentence = sentence;
    shownItems = items;
    if (!firstWithParts.isEmpty())
        shownItems.first() = firstWithParts;
    shortFirst = items.value(0);
    focused = 0;
    setAccessibleDescription(QString());
    setFocusPolicy(offers.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    const QString whole = QString(sentence).replace(ListPlace, items.join(QStringLiteral(", ")));
    const QString plain = QTextDocumentFragment::fromHtml(whole).toPlainText();
    setAccessibleName(plain);
    setToolTip(plain);
    fit();
    emit hintShown(plain);
    // A hint that offers nothing holds no focus; new offers start at the
    // first.
    if (hasFocus() && offers.isEmpty())
        focusPreviousChild();
    else if (hasFocus())
        focusOffer(0, true);
}

void SearchHint::fit()
{
    // Offers that do not fit the line give way to "…", last first, and how
    // the first is built goes before an offer does; the whole hint is the
    // tooltip and what a screen reader says. The offer the keyboard is on
    // stays in view, marked: failing room for those before it, they give
    // way to "…" too.
    const auto fits = [this](const QString &html) {
        return fontMetrics().horizontalAdvance(QTextDocumentFragment::fromHtml(html).toPlainText())
            <= contentsRect().width();
    };
    const auto withList = [this](const QStringList &items, qsizetype from, qsizetype count) {
        QString list = items.mid(from, count).join(QStringLiteral(", "));
        if (from > 0)
            list.prepend(QStringLiteral("…, "));
        if (from + count < items.size())
            list += QStringLiteral(", …");
        return QString(shownSentence).replace(ListPlace, list);
    };
    QStringList whole = shownItems;
    QStringList shortened = shownItems;
    if (!shortened.isEmpty())
        shortened.first() = shortFirst;
    const qsizetype kept = hasFocus() && focused < whole.size() ? focused : -1;
    if (kept >= 0) {
        whole[kept] = marked(whole[kept], palette());
        shortened[kept] = marked(shortened[kept], palette());
    }
    const qsizetype least = qMax<qsizetype>(kept, 0);
    QString html = withList(shortened, least, qMin<qsizetype>(1, shortened.size()));
    const auto fitFrom = [&](qsizetype from) {
        for (qsizetype count = whole.size() - from; count > least - from; --count) {
            for (const QStringList *items : {&whole, &shortened}) {
                if (const QString shown = withList(*items, from, count); fits(shown)) {
                    html = shown;
                    return true;
                }
            }
        }
        return false;
    };
    if (!fitFrom(0) && least > 0)
        fitFrom(least);
    setText(html);
}

void SearchHint::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void SearchHint::focusInEvent(QFocusEvent *event)
{
    QLabel::focusInEvent(event);
    // Tab comes in at the first offer; a window given the focus back keeps
    // the one it was on. The reader says the focus's name and description.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        focused = 0;
    focusOffer(focused, false);
}

void SearchHint::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    fit();
}

void SearchHint::keyPressEvent(QKeyEvent *event)
{
    if (offers.isEmpty()) {
        QLabel::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        focusOffer(focused - 1, true);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        focusOffer(focused + 1, true);
        break;
    case Qt::Key_Home:
        focusOffer(0, true);
        break;
    case Qt::Key_End:
        focusOffer(offers.size() - 1, true);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit offerChosen(offers.at(focused).position);
        break;
    case Qt::Key_Escape:
        // Back the way Tab came in.
        focusPreviousChild();
        break;
    default:
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SearchHint::focusOffer(qsizetype index, bool say)
{
    if (offers.isEmpty())
        return;
    // At either end the keyboard stays, and the offer is said again.
    focused = qBound<qsizetype>(0, index, offers.size() - 1);
    fit();
    const QString offer = QTextDocumentFragment::fromHtml(shownItems.at(focused)).toPlainText();
    const QString spoken = tr("%1, %2 dari %3").arg(offer).arg(focused + 1).arg(offers.size());
    setAccessibleDescription(spoken);
    if (say)
        Announce(window(), Subject::Hint, spoken);
}

qsizetype SearchHint::firstOffer() const
{
    return offers.isEmpty() || onlyBeside ? -1 : offers.first().position;
}
