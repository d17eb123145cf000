#include "roundtrip.h"

#include "inputfile.h"
#include "store/dictionaryfile.h"

#include <QFile>

#include <algorithm>

namespace {

// The form the store writes: a line end after every line, and no empty line.
bool isWrittenForm(QByteArrayView bytes)
{
    return bytes.isEmpty() || (bytes.endsWith("\r\n") && !bytes.startsWith("\r\n") && !bytes.contains("\r\n\r\n"));
}

// Finds and insertion points as a scan from the top gives them, whatever the
// order and case of the head words: a table judges both at its first find.
QString checkFinds(const LineTable &table)
{
    if (table.isEmpty())
        return {};
    QStringList words;
    for (qsizetype i = 0; i < table.size(); ++i)
        words += table.headWord(i);
    for (const qsizetype probe : {qsizetype(0), table.size() / 2, table.size() - 1}) {
        const QString word = words[probe];
        const qsizetype exact =
            std::find_if(words.cbegin(), words.cend(),
                         [&word](const QString &each) { return each.compare(word, Qt::CaseInsensitive) == 0; })
            - words.cbegin();
        if (table.findExact(word) != exact)
            return QStringLiteral("the find of line %1's head word is not the first equal one").arg(probe);
        const qsizetype before =
            std::find_if(words.cbegin(), words.cend(), [&word](const QString &each) { return each.compare(word) >= 0; })
            - words.cbegin();
        if (table.insertionPoint(word) != before)
            return QStringLiteral("the insertion point of line %1's head word is not after the run before it")
                .arg(probe);
    }
    return {};
}

} // namespace

QString CheckRoundTrip(const QString &path, QByteArrayView input)
{
    if (!writeInput(path, input))
        return QStringLiteral("the input could not be put at %1").arg(path);
    DictionaryFile dictionary;
    if (const Result<> read = dictionary.ReadDictionaryFile(path); !read.has_value())
        return QStringLiteral("the read failed: ") + read.error().detail;
    const QStringList table = dictionary.lines().toStringList();
    if (QString problem = checkFinds(dictionary.lines()); !problem.isEmpty())
        return problem;

    if (const Result<qsizetype> rewrite = dictionary.RemoveEntry(-1); !rewrite.has_value())
        return QStringLiteral("the rewrite without a change failed: ") + rewrite.error().detail;
    const QByteArray rewritten = readBack(path);
    if (const Result<> read = dictionary.ReadDictionaryFile(path); !read.has_value())
        return QStringLiteral("the read after the rewrite failed: ") + read.error().detail;
    if (dictionary.lines().toStringList() != table)
        return QStringLiteral("the rewritten file reads as another table");
    if (isWrittenForm(input) && rewritten != input)
        return QStringLiteral("the rewrite changed the bytes of a file without blank lines that ends in CR LF");
    return {};
}
