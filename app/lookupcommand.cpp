#include "lookupcommand.h"

#include "dictionaryfile.h"
#include "dictionaryfolder.h"
#include "irregularforms.h"
#include "linetable.h"
#include "lookupword.h"
#include "relatedwords.h"
#include "wordcheck.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct OpenDictionary
{
    LineTable table;
    Language language;
    IrregularForms irregular;
    QString direction;
    std::unique_ptr<RelatedWords> related;
};

QString defaultDictionary(const QString &fileName)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return dictionaryToRead(programFolder, userDataFolder(),
                            QDir(programFolder).absoluteFilePath(QStringLiteral(STARTER_FOLDER)), fileName);
}

// Only read: a look-up never makes or tidies a file.
Result<OpenDictionary> openDictionary(const QString &direction, const QString &file)
{
    const bool english = direction == QLatin1String("en-id");
    const QString path = file.isEmpty() ? defaultDictionary(direction + QStringLiteral(".kvx")) : file;
    Result<LineTable> table = ReadLineTable(path);
    if (!table)
        return std::unexpected(table.error());
    const Language language = english ? Language::English : Language::Indonesian;
    return OpenDictionary {*std::move(table), language,
                           english ? IrregularForms::fromFolder(IrregularForms::installedFolder()) : IrregularForms(),
                           direction, InstalledRelatedWords(language)};
}

SearchedDictionary searched(const OpenDictionary &open, const WordChecks &words)
{
    return {open.table, open.language, open.irregular, words.of(open.language), open.related.get()};
}

QString otherDirection(const QString &direction)
{
    return direction == QLatin1String("en-id") ? QStringLiteral("id-en") : QStringLiteral("en-id");
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

QString howReached(const LookedUp &found)
{
    switch (found.how) {
    case LookedUp::How::HeadWord:
        return QStringLiteral("exact");
    case LookedUp::How::BaseForm:
        return found.reached.parts.isEmpty() ? QStringLiteral("base form")
                                             : QStringLiteral("base form: %1").arg(found.reached.parts);
    case LookedUp::How::RelatedForm:
        return QStringLiteral("related form");
    case LookedUp::How::Spelling:
        return QStringLiteral("spelling");
    case LookedUp::How::Nothing:
        break;
    }
    return QString();
}

QStringList headWordsOf(const QList<Offer> &offers)
{
    QStringList headWords;
    for (const Offer &offer : offers)
        headWords.append(offer.headWord);
    return headWords;
}

// What each dictionary has beside a missing word: the phrases it begins, and
// words of the same meaning, which are not its meaning.
QString besideMissing(const SearchedDictionary &dictionary, const QString &direction, const QString &word)
{
    constexpr qsizetype MostNamed = 5;
    QString lines;
    if (const QStringList phrases = headWordsOf(PhrasesBeginningWith(dictionary.table, word, MostNamed));
        !phrases.isEmpty())
        lines += QStringLiteral("\nphrases in %1: %2").arg(direction, phrases.join(QStringLiteral(", ")));
    if (const QStringList same = headWordsOf(SameMeaningOffers(dictionary, word, MostNamed)); !same.isEmpty())
        lines += QStringLiteral("\nrelated in %1: ≈ %2").arg(direction, same.join(QStringLiteral(", ≈ ")));
    return lines;
}

} // namespace

Result<> RunLookupCommand(const LookupRequest &request)
{
    const QString first = request.direction.isEmpty() ? QStringLiteral("en-id") : request.direction;
    const Result<OpenDictionary> shown = openDictionary(first, request.dictionary);
    if (!shown)
        return std::unexpected(shown.error());
    // Both dictionaries, unless one was named; one that cannot be read is
    // not searched.
    std::optional<OpenDictionary> other;
    if (request.direction.isEmpty() && request.dictionary.isEmpty()) {
        if (Result<OpenDictionary> opened = openDictionary(otherDirection(first), QString()))
            other = *std::move(opened);
    }
    const WordChecks words {WordCheck::installed(Language::English), WordCheck::installed(Language::Indonesian)};
    const SearchedDictionary inShown = searched(*shown, words);
    std::optional<SearchedDictionary> inOther;
    if (other)
        inOther.emplace(searched(*other, words));
    const LookedUp found = LookUpWord(inShown, inOther ? &*inOther : nullptr, request.word);
    if (found.how == LookedUp::How::Nothing)
        return Fail(QString(), QStringLiteral("'%1' is not in the dictionary").arg(request.word)
                                   + besideMissing(inShown, shown->direction, request.word)
                                   + (inOther ? besideMissing(*inOther, other->direction, request.word) : QString()));
    const OpenDictionary &answered = found.inOther ? *other : *shown;
    print(stderr, QStringLiteral("%1 → %2 (%3%4) in %5")
                      .arg(request.word, found.reached.headWord, howReached(found),
                           found.inOther ? QStringLiteral(", the other direction") : QString(), answered.direction));
    if (found.how == LookedUp::How::HeadWord) {
        QStringList bases;
        for (const Offer &base : IrregularBasesBeside(answered.table, answered.irregular, request.word))
            bases.append(base.headWord);
        if (!bases.isEmpty())
            print(stderr, QStringLiteral("also a form of: %1").arg(bases.join(QStringLiteral(", "))));
    }
    const QString line = answered.table.at(found.reached.position);
    print(stdout, HeadWord(line).toString());
    // A terminal ends lines with LF alone.
    print(stdout, DisplayText(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return {};
}

Result<> RunSuggestCommand(const LookupRequest &request)
{
    const QString direction = request.direction.isEmpty() ? QStringLiteral("en-id") : request.direction;
    const Result<OpenDictionary> open = openDictionary(direction, request.dictionary);
    if (!open)
        return std::unexpected(open.error());
    const WordChecks words {WordCheck::installed(Language::English), WordCheck::installed(Language::Indonesian)};
    const Language otherLanguage = open->language == Language::English ? Language::Indonesian : Language::English;
    for (const Offer &offer : SuggestionsFor(searched(*open, words), &words.of(otherLanguage), request.word, 10))
        print(stdout, offer.headWord);
    return {};
}
