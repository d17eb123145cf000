#include "importfigures.h"

#include "floors.h"
#include "importrun.h"
#include "stardictwriter.h"

#include <QDir>
#include <QFile>

ImportFigures MeasureImport(const SyntheticDictionary &dictionary, const QString &workFolder, int runs)
{
    const QDir folder(workFolder);
    const QString source = folder.filePath(QStringLiteral("synthetic.ifo"));
    WriteStarDict(dictionary, source);

    ImportFigures figures;
    figures.entries = qsizetype(dictionary.headWords.size());
    for (int run = 0; run < runs; ++run) {
        const QString runFolder = QStringLiteral("import-%1").arg(run);
        const QString into = EmptyFileIn(workFolder, runFolder, QStringLiteral("imported.kvx"));
        figures.import.add(TimedImport(source, into, ImportedSummary(figures.entries)));
        const QByteArray result = CheckedResult(into, dictionary);
        figures.resultBytes = result.size();
        for (int floor = 0; floor < 3; ++floor) {
            // The import runs as a process of its own, on fresh pages.
            figures.floorSplit.add(FloorSplit(into, Pages::Fresh));
            figures.floorWrite.add(FloorWrite(into + QStringLiteral(".floor"), result));
        }
        QDir(folder.filePath(runFolder)).removeRecursively();
    }
    for (const char *suffix : {".ifo", ".idx", ".dict"})
        QFile::remove(folder.filePath(QStringLiteral("synthetic") + QLatin1String(suffix)));
    return figures;
}
