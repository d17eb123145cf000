#include "app/lookupcommand.h"

#include "app/dictionaryfolder.h"
#include "domain/direction.h"
#include "domain/lookupservice.h"
#include "state/orderedfiles.h"
#include "store/dictionaryfile.h"
#include "store/linetable.h"
#include "store/sortedfile.h"
#include "store/windows1252.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace {

struct OpenDictionary
{
    LineTable table;
    Direction direction;
    QString path;
    // What a note that the file is in order needs: its stamp as the read
    // began, none when the read tidied it, and when that was.
    std::optional<FileStamp> stamp;
    QDateTime readBegan;
};

QString defaultDictionary(const QString &fileName)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return dictionaryToRead(programFolder, userDataFolder(),
                            QDir(programFolder).absoluteFilePath(QStringLiteral(STARTER_FOLDER)), fileName);
}

QString dictionaryPath(Direction direction, const QString &file)
{
    return file.isEmpty() ? defaultDictionary(direction.fileName()) : file;
}

// Only read: a look-up never makes or tidies a file.
Result<OpenDictionary> openDictionary(Direction direction, const QString &file)
{
    const QString path = dictionaryPath(direction, file);
    const QDateTime began = QDateTime::currentDateTimeUtc();
    std::optional<FileStamp> stamp = StampOf(path);
    Result<LineTable> table = ReadLineTable(path, [&stamp](QByteArrayView) { stamp.reset(); });
    if (!table)
        return std::unexpected(table.error());
    return OpenDictionary {*std::move(table), direction, path, stamp, began};
}

// Asked after the look-up, whose finds have already checked the order.
void noteIfInOrder(OrderedFiles *ordered, const OpenDictionary &open)
{
    if (ordered && open.stamp && open.table.inProgramOrder())
        ordered->noteInOrder(open.path, *open.stamp, open.readBegan);
}

// English-Indonesian unless another was named.
Direction requested(const LookupRequest &request)
{
    return Direction::fromCode(request.direction).value_or(Direction::EnglishIndonesian);
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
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

LookupAnswer answerOf(const QString &word, const LookedUp &found, Direction direction, const QList<Offer> &bases,
                      const QString &line)
{
    LookupAnswer answer;
    answer.how = QStringLiteral("%1 → %2 (%3%4) in %5\n")
                     .arg(word, found.reached.headWord, howReached(found),
                          found.inOther ? QStringLiteral(", the other direction") : QString(), direction.code());
    if (!bases.isEmpty())
        answer.how += QStringLiteral("also a form of: %1\n").arg(headWordsOf(bases).join(QStringLiteral(", ")));
    // A terminal ends lines with LF alone.
    answer.printed = HeadWord(line).toString() + u'\n'
        + DisplayText(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")) + u'\n';
    return answer;
}

HeadWordQuestions questionsOf(SortedFile &file)
{
    return {[&file](QStringView word) { return qsizetype(file.findExact(word)); },
            [&file](QStringView prefix) { return qsizetype(file.findPrefix(prefix)); },
            [&file](qsizetype position) { return file.headWord(position); }};
}

// The other direction's file, searched too when neither a direction nor a
// file was named; empty when it is not.
QString otherDictionaryPath(const LookupRequest &request)
{
    return request.direction.isEmpty() && request.dictionary.isEmpty()
        ? defaultDictionary(requested(request).other().fileName())
        : QString();
}

// LookUpWord's first two steps, the head word and then a base form, asked of
// the files where they lie; the later steps want every head word. No answer
// unless every file searched is known to be in order, when a line read is in
// doubt, or when those steps find nothing.
std::optional<LookupAnswer> answerBySeeking(const LookupRequest &request, LookUpService &service,
                                            const OrderedFiles &ordered)
{
    if (TextWord(request.word).isEmpty())
        return std::nullopt;
    const Direction shownDirection = requested(request);
    const QString shownPath = dictionaryPath(shownDirection, request.dictionary);
    const QString otherPath = otherDictionaryPath(request);
    // A file the whole reading could not read is not searched by it either.
    const bool otherSearched = !otherPath.isEmpty() && QFileInfo(otherPath).isFile();
    if (!ordered.knows(shownPath) || (otherSearched && !ordered.knows(otherPath)))
        return std::nullopt;
    Result<SortedFile> shown = SortedFile::open(shownPath);
    if (!shown)
        return std::nullopt;
    std::optional<SortedFile> other;
    if (otherSearched) {
        Result<SortedFile> opened = SortedFile::open(otherPath);
        if (!opened)
            return std::nullopt;
        other.emplace(*std::move(opened));
    }
    const auto findIn = [&](SortedFile &file, Direction direction) {
        const Language language = direction.headWords();
        return FindBaseForms(questionsOf(file), language, request.word, service.irregularFormsOf(language));
    };
    using How = LookedUp::How;
    LookedUp found;
    const Finding inShown = findIn(*shown, shownDirection);
    // The other file is asked only when its answer could count.
    const Finding inOther = other && inShown.exact < 0 ? findIn(*other, shownDirection.other()) : Finding();
    if (inShown.exact >= 0)
        found = {How::HeadWord, {inShown.exact, shown->headWord(inShown.exact), QString()}, false};
    else if (inOther.exact >= 0)
        found = {How::HeadWord, {inOther.exact, other->headWord(inOther.exact), QString()}, true};
    else if (!inShown.baseForms.isEmpty())
        found = {How::BaseForm, inShown.baseForms.first(), false};
    else if (!inOther.baseForms.isEmpty())
        found = {How::BaseForm, inOther.baseForms.first(), true};
    else
        return std::nullopt;
    SortedFile &answered = found.inOther ? *other : *shown;
    const Direction direction = found.inOther ? shownDirection.other() : shownDirection;
    QList<Offer> bases;
    if (found.how == How::HeadWord)
        bases =
            IrregularBasesBeside(questionsOf(answered), service.irregularFormsOf(direction.headWords()), request.word);
    const QString line = DecodeWindows1252(answered.lineBytes(found.reached.position));
    if (shown->inDoubt() || (other && other->inDoubt()))
        return std::nullopt;
    LookupAnswer answer = answerOf(request.word, found, direction, bases, line);
    answer.seeked = true;
    return answer;
}

} // namespace

Result<LookupAnswer> AnswerLookup(const LookupRequest &request, LookUpService &service, OrderedFiles *ordered)
{
    if (ordered) {
        if (std::optional<LookupAnswer> answer = answerBySeeking(request, service, *ordered))
            return *std::move(answer);
    }
    const Result<OpenDictionary> shown = openDictionary(requested(request), request.dictionary);
    if (!shown)
        return std::unexpected(shown.error());
    // Both dictionaries, unless one was named; one that cannot be read is
    // not searched.
    std::optional<OpenDictionary> other;
    if (!otherDictionaryPath(request).isEmpty()) {
        if (Result<OpenDictionary> opened = openDictionary(shown->direction.other(), QString()))
            other = *std::move(opened);
    }
    const SearchedDictionary inShown = service.searched(shown->table, shown->direction);
    std::optional<SearchedDictionary> inOther;
    if (other)
        inOther.emplace(service.searched(other->table, other->direction));
    const LookedUp found = LookUpWord(inShown, inOther ? &*inOther : nullptr, request.word);
    noteIfInOrder(ordered, *shown);
    if (other)
        noteIfInOrder(ordered, *other);
    if (found.how == LookedUp::How::Nothing)
        return Fail(Failure::Kind::Missing, QString(),
                    QStringLiteral("'%1' is not in the dictionary").arg(request.word)
                        + besideMissing(inShown, shown->direction.code(), request.word)
                        + (inOther ? besideMissing(*inOther, other->direction.code(), request.word) : QString()));
    const OpenDictionary &answered = found.inOther ? *other : *shown;
    QList<Offer> bases;
    if (found.how == LookedUp::How::HeadWord)
        bases = IrregularBasesBeside(answered.table, service.irregularFormsOf(answered.direction.headWords()),
                                     request.word);
    return answerOf(request.word, found, answered.direction, bases, answered.table.at(found.reached.position));
}

Result<> RunLookupCommand(const LookupRequest &request)
{
    LookUpService service;
    OrderedFiles ordered(QDir(userCacheFolder()).filePath(QStringLiteral("ordered-dictionaries.tsv")));
    const Result<LookupAnswer> answer = AnswerLookup(request, service, &ordered);
    if (!answer)
        return std::unexpected(answer.error());
    print(stderr, answer->how);
    print(stdout, answer->printed);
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
        print(stdout, offer.headWord + u'\n');
    return {};
}
