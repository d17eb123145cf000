#include "wordforms/wordfinder.h"

#include "store/linetable.h"
#include "wordforms/compoundforms.h"
#include "wordforms/englishforms.h"
#include "wordforms/indonesianforms.h"
#include "wordforms/irregularforms.h"

namespace {

bool isWordEdge(QChar c)
{
    return c.isLetterOrNumber();
}

void addOffer(QList<Offer> &offers, const HeadWordQuestions &table, const QString &word, const QString &parts)
{
    const qsizetype position = table.findExact(word);
    if (position < 0)
        return;
    for (const Offer &offer : std::as_const(offers)) {
        if (offer.position == position)
            return;
    }
    offers.append(Offer {position, table.headWord(position), parts});
}

} // namespace

QString TextWord(QStringView text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && !isWordEdge(text[first]))
        ++first;
    while (end > first && !isWordEdge(text[end - 1]))
        --end;
    QString word = text.sliced(first, end - first).toString().toLower();
    // A text pasted from a typeset page has typographic apostrophes and hyphens.
    word.replace(u'\u2019', u'\'');
    word.replace(u'\u2010', u'-');
    return word;
}

HeadWordQuestions QuestionsOf(const LineTable &table)
{
    return {[&table](QStringView word) { return table.findExact(word); },
            [&table](QStringView prefix) { return table.findPrefix(prefix); },
            [&table](qsizetype position) { return table.headWord(position); }};
}

Finding FindBaseForms(const LineTable &table, Language language, QStringView text, const IrregularForms &irregular)
{
    return FindBaseForms(QuestionsOf(table), language, text, irregular);
}

Finding FindBaseForms(const HeadWordQuestions &table, Language language, QStringView text,
                      const IrregularForms &irregular)
{
    Finding finding;
    finding.word = TextWord(text);
    finding.exact = table.findExact(text);
    finding.prefix = table.findPrefix(text);
    if (finding.exact >= 0 || finding.word.isEmpty())
        return finding;

    if (finding.word != text)
        addOffer(finding.baseForms, table, finding.word, QString());
    const IsHeadWord isHeadWord = [&table](QStringView word) { return table.findExact(word) >= 0; };
    const QList<BaseForm> forms = language == Language::English ? EnglishBaseForms(finding.word, irregular, isHeadWord)
                                                                : IndonesianBaseForms(finding.word, isHeadWord);
    for (const BaseForm &form : forms)
        addOffer(finding.baseForms, table, form.word, form.parts);
    if (!finding.baseForms.isEmpty())
        return finding;
    // Each piece is found as a word of its own; a piece holds no hyphen and
    // a solid prefix's rest is shorter, so this ends.
    const PieceForms formsOf = [&](QStringView piece) {
        const Finding found = FindBaseForms(table, language, piece, irregular);
        QList<BaseForm> pieceForms;
        if (found.exact >= 0)
            pieceForms.append({found.word, QString()});
        for (const Offer &offer : found.baseForms)
            pieceForms.append({offer.headWord, offer.parts});
        return pieceForms;
    };
    for (const BaseForm &form : CompoundBaseForms(finding.word, language, formsOf))
        addOffer(finding.baseForms, table, form.word, form.parts);
    return finding;
}
