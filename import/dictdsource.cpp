#include "import/dictdsource.h"

#include "import/dictdhead.h"
#include "import/dictdindex.h"
#include "import/dictdlines.h"
#include "import/dictdmeaning.h"
#include "import/entrycollector.h"
#include "import/sourcefiles.h"
#include "import/utf8text.h"

namespace {

// The entries of the records, each listing its translations.
Result<SourceEntries> collectedEntries(const QList<DictdRecord> &records, const Progress &progress)
{
    EntryCollector collector(true);
    DictdMeaning meaning;
    QByteArray head;
    for (qsizetype r = 0; r < records.size(); ++r) {
        if (r % 512 == 0 && progress && !progress(r, records.size()))
            return FailCancelled();
        const DictdHead found = FindDictdHead(records[r].word, records[r].text, head);
        meaning.clear();
        meaning.addRecord(records[r].text.sliced(found.linesFrom));
        collector.add(Utf8Text(found.word), meaning.translations(), meaning.senses());
    }
    SourceEntries read;
    read.entries = collector.take();
    return read;
}

} // namespace

Result<SourceEntries> ReadDictd(const QString &indexPath, bool withTranslations, const Progress &progress)
{
    const Result<SourceFile> indexRead = ReadSourceFile(indexPath);
    if (!indexRead)
        return std::unexpected(indexRead.error());
    QString base = indexPath;
    base.chop(QStringLiteral(".index").size());
    const Result<SourceFile> dataRead =
        ReadSourcePart({base + QStringLiteral(".dict.dz"), base + QStringLiteral(".dict")});
    if (!dataRead)
        return std::unexpected(dataRead.error());

    // The index is the first half of the progress, its records the second.
    const auto half = [&progress](int which) -> Progress {
        return [&progress, which](qint64 done, qint64 of) { return !progress || progress(which * of + done, 2 * of); };
    };
    const Result<DictdIndex> index = ReadDictdIndex(*indexRead, *dataRead, half(0));
    if (!index)
        return std::unexpected(index.error());
    Result<SourceEntries> read =
        withTranslations ? collectedEntries(index->records, half(1)) : MakeDictdLines(index->records, half(1));
    if (!read)
        return read;
    LanguagePair languages = FindLanguages(index->shortName);
    if (!languages.known())
        languages = FindLanguages(index->about);
    read->info = {index->shortName, languages};
    return read;
}
