#include "wordforms/relatedwords.h"

#include "wordforms/irregularforms.h"
#include "wordforms/thesaurus.h"
#include "wordforms/wordnet.h"

namespace {

const QString IndonesianThesaurus = QStringLiteral("/usr/share/mythes/th_id_ID_v2");

} // namespace

QString InstalledRelatedWordsFile(Language language)
{
    return language == Language::English ? IrregularForms::installedFolder() + QStringLiteral("/index.noun")
                                         : IndonesianThesaurus + QStringLiteral(".idx");
}

std::unique_ptr<RelatedWords> InstalledRelatedWords(Language language)
{
    if (language == Language::English)
        return std::make_unique<WordNet>(IrregularForms::installedFolder());
    return std::make_unique<Thesaurus>(IndonesianThesaurus + QStringLiteral(".idx"),
                                       IndonesianThesaurus + QStringLiteral(".dat"));
}
