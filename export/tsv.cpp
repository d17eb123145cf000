#include "export/formats.h"

#include "store/tsvcodec.h"

QList<ExportFile> TsvFiles(const QList<ExportEntry> &entries)
{
    // A line holds one entry and its one TAB, so the meaning's own lines are
    // joined by "; ", as the import joins the lines of a meaning it reads;
    // a line break kept within a line becomes a space, as the import makes it.
    // A field with a quote goes in quotes, so that the import and a
    // spreadsheet read it back as it was.
    QByteArray tsv;
    for (const ExportEntry &entry : entries) {
        QByteArray word = entry.word;
        word.replace('\r', ' ').replace('\n', ' ');
        QByteArray meaning = entry.meaning;
        meaning.replace('\r', ' ').replace('\n', "; ");
        tsv += TsvQuoted(word) + '\t' + TsvQuoted(meaning) + '\n';
    }
    return {{QStringLiteral(".tsv"), tsv}};
}
