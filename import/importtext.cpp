#include "import/importtext.h"

#include "import/entrycollector.h"
#include "store/windows1252.h"

ImportWord AppendImportWord(const QString &word, QByteArray &out)
{
    const QString headWord = ImportHeadWord(word);
    if (headWord.isEmpty())
        return ImportWord::Empty;
    const qsizetype start = out.size();
    if (!AppendWindows1252(headWord, out)) {
        out.truncate(start);
        return ImportWord::Unrepresentable;
    }
    return ImportWord::Kept;
}

void AppendImportMeaning(const QString &meaning, QByteArray &out, Windows1252Changes &changes)
{
    // ToWindows1252 left only characters that have a byte.
    (void)AppendWindows1252(Simplified(ToWindows1252(meaning, changes)), out);
}
