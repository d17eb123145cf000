#include "lookupcommand.h"

#include "dictionaryfile.h"
#include "dictionaryfolder.h"
#include "irregularforms.h"
#include "linetable.h"
#include "lookupword.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

struct OpenDictionary
{
    LineTable table;
    Language language;
    IrregularForms irregular;
};

QString defaultDictionary(const QString &fileName)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return dictionaryToRead(programFolder, userDataFolder(),
                            QDir(programFolder).absoluteFilePath(QStringLiteral(STARTER_FOLDER)), fileName);
}

// Only read: a look-up never makes or tidies a file.
Result<OpenDictionary> openDictionary(const LookupRequest &request)
{
    const bool english = request.direction == QLatin1String("en-id");
    const QString path = request.dictionary.isEmpty()
        ? defaultDictionary(english ? QStringLiteral("en-id.kvx") : QStringLiteral("id-en.kvx"))
        : request.dictionary;
    Result<LineTable> table = ReadLineTable(path);
    if (!table)
        return std::unexpected(table.error());
    return OpenDictionary{*std::move(table), english ? Language::English : Language::Indonesian,
                          english ? IrregularForms::fromFolder(IrregularForms::installedFolder()) : IrregularForms()};
}

void print(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

} // namespace

Result<> RunLookupCommand(const LookupRequest &request)
{
    const Result<OpenDictionary> open = openDictionary(request);
    if (!open)
        return std::unexpected(open.error());
    const LineTable &table = open->table;
    const LookedUp found = LookUpWord(table, open->language, request.word, open->irregular);
    const Offer &offer = found.reached;
    if (found.how == LookedUp::How::BaseForm)
        print(stderr, offer.parts.isEmpty() ? QStringLiteral("%1 → %2").arg(request.word, offer.headWord)
                                            : QStringLiteral("%1 → %2 (%3)").arg(request.word, offer.headWord, offer.parts));
    if (found.how == LookedUp::How::Spelling)
        print(stderr, QStringLiteral("%1 → %2 (spelling)").arg(request.word, offer.headWord));
    if (found.how == LookedUp::How::Nothing)
        return Fail(QString(), QStringLiteral("no entry for '%1'").arg(request.word));
    const QString line = table.at(offer.position);
    print(stdout, HeadWord(line).toString());
    // A terminal ends lines with LF alone.
    print(stdout, DisplayText(line).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    return {};
}

Result<> RunSuggestCommand(const LookupRequest &request)
{
    const Result<OpenDictionary> open = openDictionary(request);
    if (!open)
        return std::unexpected(open.error());
    for (const Offer &offer : Suggestions(open->table, open->language, request.word, open->irregular, 10))
        print(stdout, offer.headWord);
    return {};
}
