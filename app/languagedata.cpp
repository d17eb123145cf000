#include "app/languagedata.h"

#include "wordforms/irregularforms.h"
#include "wordforms/relatedwords.h"
#include "wordforms/wordcheck.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString wordCheckLine(const QString &language, Language of, const QString &package)
{
    const QString path = WordCheck::installedPath(of) + QStringLiteral(".dic");
    if (QFileInfo(path).isReadable())
        return QStringLiteral("%1 words: %2\n").arg(language, path);
    return QStringLiteral("%1 words: none (install %2); without them every %1 word that is not in the dictionary is "
                          "taken for a misspelling and given the nearest head word\n")
        .arg(language, package);
}

} // namespace

QString LanguageDataReport()
{
    QString report = wordCheckLine(QStringLiteral("English"), Language::English, QStringLiteral("hunspell-en-us"))
        + wordCheckLine(QStringLiteral("Indonesian"), Language::Indonesian, QStringLiteral("hunspell-id"));
    const QString wordnet = IrregularForms::installedFolder();
    report += QFileInfo(QDir(wordnet).filePath(QStringLiteral("verb.exc"))).isReadable()
        ? QStringLiteral("English irregular forms: %1\n").arg(wordnet)
        : QStringLiteral("English irregular forms: none (install wordnet-base); only regular forms are found\n");
    report += QFileInfo(InstalledRelatedWordsFile(Language::English)).isReadable()
        ? QStringLiteral("English related words: %1\n").arg(wordnet)
        : QStringLiteral(
            "English related words: none (install wordnet-base); no word of the same meaning or root is offered\n");
    const QString thesaurus = InstalledRelatedWordsFile(Language::Indonesian);
    report += QFileInfo(thesaurus).isReadable()
        ? QStringLiteral("Indonesian related words: %1\n").arg(thesaurus)
        : QStringLiteral(
            "Indonesian related words: none (install mythes-id); no word of the same meaning is offered\n");
    return report;
}
