#include "lookupword.h"

#include "linetable.h"
#include "spelling.h"

LookedUp LookUpWord(const LineTable &table, Language language, QStringView text, const IrregularForms &irregular)
{
    const Finding finding = FindBaseForms(table, language, text, irregular);
    if (finding.exact >= 0)
        return {LookedUp::How::HeadWord, Offer{finding.exact, table.headWord(finding.exact), QString()}};
    if (!finding.baseForms.isEmpty())
        return {LookedUp::How::BaseForm, finding.baseForms.first()};
    if (!finding.word.isEmpty()) {
        const QList<qsizetype> spelt = SpellingSuggestions(table, finding.word, 1);
        if (!spelt.isEmpty())
            return {LookedUp::How::Spelling, Offer{spelt.first(), table.headWord(spelt.first()), QString()}};
    }
    return {};
}

QString FirstWord(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    qsizetype end = 0;
    while (end < trimmed.size() && !trimmed[end].isSpace())
        ++end;
    return TextWord(trimmed.first(end));
}
