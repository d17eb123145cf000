#include "export/formats.h"

QList<ExportFile> TsvFiles(const QList<ExportEntry> &entries)
{
    // A line holds one entry and its one TAB, so the meaning's own lines are
    // joined by "; ", as the import joins the lines of a meaning it reads;
    // a line break kept within a line becomes a space, as the import makes it.
    QByteArray tsv;
    for (const ExportEntry &entry : entries) {
        QByteArray word = entry.word;
        word.replace('\r', ' ').replace('\n', ' ');
        QByteArray meaning = entry.meaning;
        meaning.replace('\r', ' ').replace('\n', "; ");
        tsv += word + '\t' + meaning + '\n';
    }
    return {{QStringLiteral(".tsv"), tsv}};
}
