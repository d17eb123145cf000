#include "domain/lookupservice.h"

#include "store/linetable.h"

void LookUpService::prepare()
{
    if (!checks.valid())
        checks = ReadInstalledWordChecks();
}

const IrregularForms &LookUpService::irregularFormsOf(Language language)
{
    static const IrregularForms none;
    if (language != Language::English)
        return none;
    // Read at the first English search: a start-up never waits for it.
    if (!irregular)
        irregular = IrregularForms::fromFolder(IrregularForms::installedFolder());
    return *irregular;
}

const WordChecks &LookUpService::wordChecks()
{
    prepare();
    return checks.get();
}

const RelatedWords &LookUpService::relatedWordsOf(Language language)
{
    std::unique_ptr<RelatedWords> &words = related[language == Language::English ? 0 : 1];
    if (!words)
        words = InstalledRelatedWords(language);
    return *words;
}

SearchedDictionary LookUpService::searched(const LineTable &table, Direction direction)
{
    const Language language = direction.headWords();
    return {table, language, irregularFormsOf(language), wordChecks().of(language), &relatedWordsOf(language)};
}

LookedUp LookUpService::lookUp(const LineTable &shown, Direction direction, const QString &otherFile, QStringView text)
{
    const Result<LineTable> otherTable = ReadLineTable(otherFile);
    std::optional<SearchedDictionary> other;
    if (otherTable)
        other.emplace(searched(*otherTable, direction.other()));
    return LookUpWord(searched(shown, direction), other ? &*other : nullptr, text);
}
