#include "searchhint.h"

#include <QPalette>
#include <QTextDocumentFragment>

namespace {

// As many head words as fit on the hint's line.
constexpr qsizetype MostOffered = 5;

QString link(const Offer &offer, qsizetype index)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(index).arg(offer.headWord.toHtmlEscaped());
}

QString linkList(const QList<Offer> &offers)
{
    QStringList links;
    for (qsizetype i = 0; i < offers.size(); ++i)
        links.append(link(offers[i], i));
    return links.join(QStringLiteral(", "));
}

} // namespace

SearchHint::SearchHint(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Only the links take the focus, and only while there are some.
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

void SearchHint::showFor(const LineTable &table, Language language, const QString &text)
{
    spelling.cancel();
    static const IrregularForms none;
    const Finding finding =
        FindBaseForms(table, language, text, language == Language::English ? irregularForms() : none);
    if (finding.exact >= 0 || finding.word.isEmpty()) {
        clear();
        return;
    }
    const QList<Offer> forms = finding.baseForms.first(qMin(MostOffered, finding.baseForms.size()));
    if (!forms.isEmpty()) {
        QStringList shown;
        for (qsizetype i = 0; i < forms.size(); ++i) {
            const Offer &offer = forms[i];
            shown.append(offer.parts.isEmpty()
                             ? link(offer, i)
                             : tr("%1 (%2)").arg(link(offer, i), offer.parts.toHtmlEscaped()));
        }
        show(tr("%1 → %2").arg(text.trimmed().toHtmlEscaped(), shown.join(QStringLiteral(", "))), forms);
        return;
    }
    // A longer head word begins with the text: the word may still be being
    // typed, and a guess at its spelling would be noise.
    if (finding.prefix >= 0) {
        clear();
        return;
    }
    clear();
    searched = table;
    searchedWord = finding.word;
    searchedText = text.trimmed();
    spelling.request(searched, finding.word, MostOffered);
}

void SearchHint::showSpellings(const QString &word, const QList<qsizetype> &positions)
{
    if (word != searchedWord)
        return;
    if (positions.isEmpty()) {
        show(tr("Tidak ada: %1").arg(searchedText.toHtmlEscaped()), {});
        return;
    }
    QList<Offer> spelt;
    for (const qsizetype position : positions)
        spelt.append(Offer{position, searched.headWord(position), QString()});
    show(tr("Mungkin maksud Anda: %1").arg(linkList(spelt)), spelt);
}

void SearchHint::clear()
{
    spelling.cancel();
    searchedWord.clear();
    searched = LineTable();
    if (text().isEmpty())
        return;
    show(QString(), {});
}

void SearchHint::show(const QString &html, const QList<Offer> &offered)
{
    offers = offered;
    setText(html);
    setFocusPolicy(offers.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    const QString plain = QTextDocumentFragment::fromHtml(html).toPlainText();
    setAccessibleName(plain);
    emit hintShown(plain);
}

qsizetype SearchHint::firstOffer() const
{
    return offers.isEmpty() ? -1 : offers.first().position;
}

const IrregularForms &SearchHint::irregularForms()
{
    // Read at the first English search: a start-up never waits for it.
    if (!irregular)
        irregular = IrregularForms::fromFolder(IrregularForms::installedFolder());
    return *irregular;
}
