#include "import/stardictsource.h"

#include "import/entrycollector.h"
#include "import/importtext.h"
#include "import/markup.h"
#include "import/plaintext.h"
#include "import/sourcefiles.h"
#include "store/linetable.h"
#include "wordforms/inflectedforms.h"
#include "wordforms/irregularforms.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <climits>
#include <variant>

namespace {

struct Info
{
    qint64 wordCount = -1;
    qint64 idxFileSize = -1;
    qint64 synWordCount = -1;
    int offsetBytes = 4;
    QByteArray sameTypeSequence;
    QString bookName;
};

Result<Info> readInfo(const QString &path)
{
    const Result<SourceFile> read = ReadSourceFile(path);
    if (!read)
        return std::unexpected(read.error());
    QString text;
    if (!DecodeUtf8(read->bytes, text))
        return FailBadInput(Failure::Kind::Damaged, path, QStringLiteral("it is not UTF-8 text"));
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (lines.first() != QStringLiteral("StarDict's dict ifo file"))
        return FailBadInput(Failure::Kind::Damaged, path,
                            QStringLiteral("line 1 is not the StarDict magic line \"StarDict's dict ifo file\""));
    QHash<QString, QString> keys;
    for (const QString &line : std::as_const(lines).mid(1)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            keys.insert(line.first(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    const QString version = keys.value(QStringLiteral("version"));
    if (version != QStringLiteral("2.4.2") && version != QStringLiteral("3.0.0"))
        return FailBadInput(Failure::Kind::Damaged, path,
                            QStringLiteral("version \"%1\" is not 2.4.2 or 3.0.0").arg(version));
    Info info;
    const auto number = [&](const QString &key, qint64 &value) {
        bool ok = false;
        value = keys.value(key).toLongLong(&ok);
        return ok && value >= 0;
    };
    if (!number(QStringLiteral("wordcount"), info.wordCount))
        return FailBadInput(Failure::Kind::Damaged, path, QStringLiteral("wordcount is missing or not a number"));
    if (!number(QStringLiteral("idxfilesize"), info.idxFileSize))
        return FailBadInput(Failure::Kind::Damaged, path, QStringLiteral("idxfilesize is missing or not a number"));
    if (keys.contains(QStringLiteral("synwordcount")) && !number(QStringLiteral("synwordcount"), info.synWordCount))
        return FailBadInput(Failure::Kind::Damaged, path, QStringLiteral("synwordcount is not a number"));
    const QString bits = keys.value(QStringLiteral("idxoffsetbits"), QStringLiteral("32"));
    if (bits == QStringLiteral("64") && version == QStringLiteral("3.0.0"))
        info.offsetBytes = 8;
    else if (bits != QStringLiteral("32"))
        return FailBadInput(Failure::Kind::Damaged, path,
                            QStringLiteral("idxoffsetbits %1 is not 32, or 64 in version 3.0.0").arg(bits));
    info.bookName = keys.value(QStringLiteral("bookname"));
    info.sameTypeSequence = keys.value(QStringLiteral("sametypesequence")).toLatin1();
    for (const char type : std::as_const(info.sameTypeSequence)) {
        if (type == 0 || !QByteArrayView("mtgxhly").contains(type))
            return FailBadInput(Failure::Kind::Damaged, path,
                                QStringLiteral("sametypesequence holds '%1', a kind of text this program does not read")
                                    .arg(QLatin1Char(type)));
    }
    return info;
}

quint64 bigEndian(const char *bytes, int count)
{
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | uchar(bytes[i]);
    return value;
}

// The lines a field of this type shows; none for pronunciations, sounds,
// pictures and the rest.
QStringList fieldLines(char type, QString text)
{
    switch (type) {
    case 'm':
    case 'l':
        return TextLines(std::move(text));
    case 'g':
    case 'h':
        return TextLines(MarkupToText(text, Markup::Html));
    case 'x':
        return TextLines(MarkupToText(text, Markup::Xdxf));
    default:
        return {};
    }
}

bool isStringType(char type)
{
    return type >= 'a' && type <= 'z';
}

bool isKnownType(char type)
{
    return type != 0 && QByteArrayView("mltgxykwhnrWPX").contains(type);
}

// The fields of one article: with a sametypesequence, the types come from
// it and the last field runs to the end; otherwise each field starts with
// its type. A string field ends at a NUL, any other starts with its size.
// The lines of the text fields, the first naming the translations. A failure
// names no file: the caller knows the entry the article belongs to.
Result<QStringList> parseArticle(QByteArrayView article, const QByteArray &sequence)
{
    QStringList lines;
    qsizetype pos = 0;
    for (qsizetype field = 0; sequence.isEmpty() ? pos < article.size() : field < sequence.size(); ++field) {
        char type = 0;
        if (sequence.isEmpty())
            type = article[pos++];
        else
            type = sequence[field];
        if (!isKnownType(type))
            return FailBadInput(
                Failure::Kind::Damaged, QString(),
                QStringLiteral("field %1 has the unknown type '%2'").arg(field + 1).arg(QLatin1Char(type)));
        const bool last = !sequence.isEmpty() && field == sequence.size() - 1;
        QByteArrayView content;
        if (last) {
            content = article.sliced(pos);
            pos = article.size();
        } else if (isStringType(type)) {
            const qsizetype end = article.indexOf('\0', pos);
            if (end < 0)
                return FailBadInput(Failure::Kind::Damaged, QString(),
                                    QStringLiteral("field %1 has no NUL at its end").arg(field + 1));
            content = article.sliced(pos, end - pos);
            pos = end + 1;
        } else {
            if (article.size() - pos < 4)
                return FailBadInput(Failure::Kind::Damaged, QString(),
                                    QStringLiteral("field %1 is cut short before its size").arg(field + 1));
            const quint64 size = bigEndian(article.data() + pos, 4);
            pos += 4;
            if (size > quint64(article.size() - pos))
                return FailBadInput(
                    Failure::Kind::Damaged, QString(),
                    QStringLiteral("field %1 is %2 bytes, past the end of the article").arg(field + 1).arg(size));
            content = article.sliced(pos, qsizetype(size));
            pos += qsizetype(size);
        }
        if (!isStringType(type))
            continue;
        QString text;
        if (!DecodeUtf8(content, text))
            return FailBadInput(Failure::Kind::Damaged, QString(),
                                QStringLiteral("field %1 is not UTF-8 text").arg(field + 1));
        lines.append(fieldLines(type, std::move(text)));
    }
    return lines;
}

QString withSuffix(const QString &ifoPath, const char *suffix)
{
    QString base = ifoPath;
    base.chop(4);
    return base + QLatin1String(suffix);
}

// Records stop being read one by one: one head word does not come after the
// one before, so two may be one entry.
struct NotInOrder
{
    qint64 at = 0; // the record
};

// The records read, or where reading them one by one gave up.
using Records = std::variant<SourceEntries, NotInOrder>;

// The .idx and .dict of a dictionary, read whole.
struct Parts
{
    const Info &info;
    const SourceFile &idx;
    const SourceFile &dict;
};

// An entry as read, kept for the synonyms that point at it.
struct Article
{
    QString word;
    QStringList definition;
};

// Whether a key, held as Latin-1 bytes, comes after previous: ordinal order,
// the one the collector checks.
bool after(QByteArrayView key, const QString &previous)
{
    return CompareOrdinal(key, previous) > 0;
}

// Every record of the .idx. With byRecord, while the head words ascend no
// record can join another: each is then made a line here, a plain one
// straight from its bytes, the others through the collector one by one, and
// the first head word out of order gives up. Without, the records are left
// in collector. Progress is never shown below from, where an earlier try
// got to.
Result<Records> readRecords(const Parts &parts, bool byRecord, EntryCollector &collector, QList<Article> *articles,
                            const Progress &progress, qint64 from)
{
    const Info &info = parts.info;
    const SourceFile &idx = parts.idx;
    const SourceFile &dict = parts.dict;
    const bool plainArticles = info.sameTypeSequence == "m" || info.sameTypeSequence == "l";
    SourceEntries read;
    if (byRecord)
        read.lines.reserve(info.wordCount, qMin(idx.bytes.size() + dict.bytes.size(), qsizetype(INT_MAX)));
    else
        collector.reserve(qMin(info.wordCount, idx.bytes.size()));
    // The last head word: where its bytes start in line when it was made
    // there, or -1.
    QString previous;
    qsizetype previousPlain = -1;
    qsizetype previousSize = 0;
    QByteArray &line = read.lines.lineInPlace();
    const auto previousWord = [&] { return QByteArrayView(line.constData() + previousPlain, previousSize); };
    const char *const bytes = idx.bytes.constData();
    qsizetype pos = 0;
    for (qint64 n = 0; n < info.wordCount; ++n) {
        if (n % 512 == 0 && progress && !progress(qMax(n, from), info.wordCount))
            return FailCancelled();
        const auto entryError = [&](const QString &what) {
            return FailBadInput(Failure::Kind::Damaged, idx.path,
                                QStringLiteral("entry %1 at byte offset %2 %3").arg(n + 1).arg(pos).arg(what));
        };
        const qsizetype end = idx.bytes.indexOf('\0', pos);
        if (end < 0 || idx.bytes.size() - (end + 1) < info.offsetBytes + 4)
            return entryError(QStringLiteral("is cut short (the .ifo says wordcount=%1)").arg(info.wordCount));
        const QByteArrayView wordBytes(bytes + pos, end - pos);
        // Made straight into the lines, then kept or dropped.
        const qsizetype lineStart = line.size();
        const bool plainWord = byRecord && AppendPlainText(wordBytes, PlainText::HeadWord, line);
        QString word;
        if (!plainWord && !DecodeUtf8(wordBytes, word))
            return entryError(QStringLiteral("has a word that is not UTF-8 text"));
        const quint64 offset = bigEndian(bytes + end + 1, info.offsetBytes);
        const quint64 size = bigEndian(bytes + end + 1 + info.offsetBytes, 4);
        if (offset > quint64(dict.bytes.size()) || size > quint64(dict.bytes.size()) - offset)
            return entryError(
                QStringLiteral("(\"%1\") points past the end of %2 (offset %3, size %4, but it holds %5 bytes)")
                    .arg(QString::fromUtf8(wordBytes), FileName(dict.path))
                    .arg(offset)
                    .arg(size)
                    .arg(dict.bytes.size()));
        const QByteArrayView article = QByteArrayView(dict.bytes).sliced(qsizetype(offset), qsizetype(size));
        pos = end + 1 + info.offsetBytes + 4;

        if (plainWord && plainArticles) {
            const qsizetype wordEnd = line.size();
            line.append('\t');
            if (AppendPlainText(article, PlainText::Meaning, line)) {
                // After a plain head word, the lines check their own order.
                const QByteArrayView key(line.constData() + lineStart, wordEnd - lineStart);
                if (n > 0 && previousPlain < 0 && !after(key, previous))
                    return NotInOrder {n};
                previousPlain = lineStart;
                previousSize = key.size();
                read.lines.endLine(wordEnd);
                if (!read.lines.ascends())
                    return NotInOrder {n};
                continue;
            }
        }
        read.lines.dropLine();
        if (plainWord)
            word = QString::fromUtf8(wordBytes);
        Result<QStringList> definition = parseArticle(article, info.sameTypeSequence);
        if (!definition)
            return FailBadInput(Failure::Kind::Damaged, dict.path,
                                QStringLiteral("the article of entry %1 (\"%2\") at byte offset %3: %4")
                                    .arg(n + 1)
                                    .arg(word)
                                    .arg(offset)
                                    .arg(definition.error().detail));
        if (byRecord) {
            QString key = ImportHeadWord(word);
            const bool ascends =
                n == 0 || (previousPlain >= 0 ? CompareOrdinal(previousWord(), key) < 0 : previous < key);
            if (!ascends)
                return NotInOrder {n};
            previous = std::move(key);
            previousPlain = -1;
            // Made a line here as the import makes any entry's.
            collector.addLines(word, *definition);
            const SourceEntry entry = collector.take().constFirst();
            const ImportWord made = AppendImportWord(entry.word, line);
            if (made == ImportWord::Unrepresentable)
                ++read.unrepresentable;
            if (made != ImportWord::Kept)
                continue;
            // The lines must ascend by their bytes, which is not the order
            // of the characters for those Windows-1252 has past U+00FF.
            const qsizetype wordEnd = line.size();
            const QByteArrayView wordMade(line.constData() + lineStart, wordEnd - lineStart);
            if (!read.lines.isEmpty() && CompareOrdinal(read.lines.word(read.lines.size() - 1), wordMade) >= 0) {
                read.lines.dropLine();
                return NotInOrder {n};
            }
            line.append('\t');
            Windows1252Changes changes;
            AppendImportMeaning(entry.meaning, line, changes);
            if (changes.dropped > 0)
                read.dropped.append({read.lines.size(), changes.dropped});
            if (changes.closeForms > 0)
                read.closeForms.append(read.lines.size());
            read.lines.endLine(wordEnd);
            continue;
        }
        collector.addLines(word, *definition);
        if (articles)
            articles->append({std::move(word), std::move(*definition)});
    }
    if (pos != idx.bytes.size())
        return FailBadInput(
            Failure::Kind::Damaged, idx.path,
            QStringLiteral("it goes on after entry %1 at byte offset %2, but the .ifo says wordcount=%1")
                .arg(info.wordCount)
                .arg(pos));
    return read;
}

} // namespace

Result<SourceEntries> ReadStarDict(const QString &ifoPath, bool withTranslations, const Progress &progress)
{
    const Result<Info> infoRead = readInfo(ifoPath);
    if (!infoRead)
        return std::unexpected(infoRead.error());
    const Info &info = *infoRead;

    const Result<SourceFile> idxRead = ReadSourcePart({withSuffix(ifoPath, ".idx"), withSuffix(ifoPath, ".idx.gz")});
    if (!idxRead)
        return std::unexpected(idxRead.error());
    const Result<SourceFile> dictRead = ReadSourcePart({withSuffix(ifoPath, ".dict"), withSuffix(ifoPath, ".dict.dz")});
    if (!dictRead)
        return std::unexpected(dictRead.error());
    const SourceFile &idx = *idxRead;
    const SourceFile &dict = *dictRead;
    if (idx.bytes.size() != info.idxFileSize)
        return FailBadInput(Failure::Kind::Damaged, idx.path,
                            QStringLiteral("it holds %1 bytes, but the .ifo says idxfilesize=%2")
                                .arg(idx.bytes.size())
                                .arg(info.idxFileSize));

    // Synonyms point at entries by number: only then are the articles kept,
    // and records read together, as synonyms join them.
    const QString synPath = withSuffix(ifoPath, ".syn");
    const bool hasSynonyms = QFileInfo::exists(synPath);
    const Parts parts {info, idx, dict};
    QList<Article> articles;
    EntryCollector collector(withTranslations);
    Result<Records> records = NotInOrder {};
    if (!withTranslations && !hasSynonyms)
        records = readRecords(parts, true, collector, nullptr, progress, 0);
    if (const auto *stopped = records ? std::get_if<NotInOrder>(&*records) : nullptr) {
        // Read again together; progress goes on from where the first try stopped.
        const qint64 from = stopped->at;
        collector = EntryCollector(withTranslations);
        records = readRecords(parts, false, collector, hasSynonyms ? &articles : nullptr, progress, from);
    }
    if (!records)
        return std::unexpected(records.error());
    // Read together, the records never give up on their order.
    SourceEntries &read = std::get<SourceEntries>(*records);
    if (hasSynonyms) {
        const Result<SourceFile> synRead = ReadSourceFile(synPath);
        if (!synRead)
            return std::unexpected(synRead.error());
        const QByteArray &syn = synRead->bytes;
        if (info.synWordCount < 0)
            return FailBadInput(Failure::Kind::Damaged, ifoPath,
                                QStringLiteral("synwordcount is missing, but %1 is there").arg(FileName(synPath)));
        const IrregularForms irregular = IrregularForms::fromFolder(IrregularForms::installedFolder());
        qsizetype at = 0;
        for (qint64 n = 0; n < info.synWordCount; ++n) {
            const qsizetype end = syn.indexOf('\0', at);
            if (end < 0 || syn.size() - (end + 1) < 4)
                return FailBadInput(
                    Failure::Kind::Damaged, synPath,
                    QStringLiteral("entry %1 at byte offset %2 is cut short (the .ifo says synwordcount=%3)")
                        .arg(n + 1)
                        .arg(at)
                        .arg(info.synWordCount));
            QString synonym;
            if (!DecodeUtf8(QByteArrayView(syn.constData() + at, end - at), synonym))
                return FailBadInput(Failure::Kind::Damaged, synPath,
                                    QStringLiteral("entry %1 at byte offset %2 is not UTF-8 text").arg(n + 1).arg(at));
            const quint64 target = bigEndian(syn.constData() + end + 1, 4);
            if (target >= quint64(articles.size()))
                return FailBadInput(Failure::Kind::Damaged, synPath,
                                    QStringLiteral("entry %1 (\"%2\") points to entry %3, past the %4 of %5")
                                        .arg(n + 1)
                                        .arg(synonym)
                                        .arg(target + 1)
                                        .arg(articles.size())
                                        .arg(FileName(idx.path)));
            at = end + 5;
            // "went" for "go", "membaca" for "baca": the window finds such
            // forms by itself, and an entry of their own would only repeat.
            const Article &article = articles[qsizetype(target)];
            if (!IsInflectedForm(synonym, article.word, irregular))
                collector.addLines(synonym, article.definition);
        }
        if (at != syn.size())
            return FailBadInput(
                Failure::Kind::Damaged, synPath,
                QStringLiteral("it goes on after entry %1 at byte offset %2, but the .ifo says synwordcount=%1")
                    .arg(info.synWordCount)
                    .arg(at));
    }
    read.entries = collector.take();
    read.info = {info.bookName, FindLanguages(info.bookName)};
    return std::move(read);
}
