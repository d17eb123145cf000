#include "app/lookupcommand.h"

#include "app/dictionaryfolder.h"
#include "domain/direction.h"
#include "domain/lookupservice.h"
#include "store/dictionaryfile.h"
#include "store/linetable.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <optional>

namespace {

struct OpenDictionary
{
    LineTable table;
    Direction direction;
};

QString defaultDictionary(const QString &fileName)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return dictionaryToRead(programFolder, userDataFolder(),
                            QDir(programFolder).absoluteFilePath(QStringLiteral(STARTER_FOLDER)), fileName);
}

// Only read: a look-up never makes or tidies a file.
Result<OpenDictionary> openDictionary(Direction direction, const QString &file)
{
    const QString path = file.isEmpty() ? defaultDictionary(direction.fileName()) : file;
    Result<LineTable> table = ReadLineTable(path);
    if (!table)
        return std::unexpected(table.error());
    return OpenDictionary {*std::move(table), direction};
}

// English-Indonesian unless another was named.
Direction requested(const LookupRequest &request)
{
    return Direction::fromCode(request.direction).value_or(Direction::EnglishIndonesian);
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
    const Result<OpenDictionary> shown = openDictionary(requested(request), request.dictionary);
    if (!shown)
        return std::unexpected(shown.error());
    // Both dictionaries, unless one was named; one that cannot be read is
    // not searched.
    std::optional<OpenDictionary> other;
    if (request.direction.isEmpty() && request.dictionary.isEmpty()) {
        if (Result<OpenDictionary> opened = openDictionary(shown->direction.other(), QString()))
            other = *std::move(opened);
    }
    LookUpService service;
    const SearchedDictionary inShown = service.searched(shown->table, shown->direction);
    std::optional<SearchedDictionary> inOther;
    if (other)
        inOther.emplace(service.searched(other->table, other->direction));
    const LookedUp found = LookUpWord(inShown, inOther ? &*inOther : nullptr, request.word);
    if (found.how == LookedUp::How::Nothing)
        return Fail(Failure::Kind::Missing, QString(),
                    QStringLiteral("'%1' is not in the dictionary").arg(request.word)
                        + besideMissing(inShown, shown->direction.code(), request.word)
                        + (inOther ? besideMissing(*inOther, other->direction.code(), request.word) : QString()));
    const OpenDictionary &answered = found.inOther ? *other : *shown;
    print(stderr,
          QStringLiteral("%1 → %2 (%3%4) in %5")
              .arg(request.word, found.reached.headWord, howReached(found),
                   found.inOther ? QStringLiteral(", the other direction") : QString(), answered.direction.code()));
    if (found.how == LookedUp::How::HeadWord) {
        QStringList bases;
        const IrregularForms &irregular = service.irregularFormsOf(answered.direction.headWords());
        for (const Offer &base : IrregularBasesBeside(answered.table, irregular, request.word))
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
    const Result<OpenDictionary> open = openDictionary(requested(request), request.dictionary);
    if (!open)
        return std::unexpected(open.error());
    LookUpService service;
    const WordCheck &otherWords = service.wordChecks().of(open->direction.meanings());
    for (const Offer &offer :
         SuggestionsFor(service.searched(open->table, open->direction), &otherWords, request.word, 10))
        print(stdout, offer.headWord);
    return {};
}
