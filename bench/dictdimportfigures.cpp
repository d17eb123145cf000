#include "dictdimportfigures.h"

#include "dictdwriter.h"
#include "floors.h"
#include "importrun.h"

#include <QDir>
#include <QFile>

DictdImportFigures MeasureDictdImport(const SyntheticDictionary &dictionary, const QString &workFolder, int runs)
{
    const QDir folder(workFolder);
    const QString source = folder.filePath(QStringLiteral("synthetic.index"));
    const QString data = folder.filePath(QStringLiteral("synthetic.dict.dz"));
    WriteDictd(dictionary, source);

    DictdImportFigures figures;
    figures.entries = qsizetype(dictionary.headWords.size());
    for (int run = 0; run < runs; ++run) {
        const QString runFolder = QStringLiteral("dictd-import-%1").arg(run);
        const QString into = EmptyFileIn(workFolder, runFolder, QStringLiteral("imported.kvx"));
        figures.import.add(TimedImport(source, into, ImportedSummary(figures.entries)));
        const QByteArray result = CheckedResult(into, dictionary);
        figures.resultBytes = result.size();
        for (int floor = 0; floor < 3; ++floor) {
            // The import runs as a process of its own, on fresh pages.
            figures.floorGunzip.add(FloorGunzip(data, Pages::Fresh));
            figures.floorWrite.add(FloorWrite(into + QStringLiteral(".floor"), result));
        }
        QDir(folder.filePath(runFolder)).removeRecursively();
    }
    QFile::remove(source);
    QFile::remove(data);
    return figures;
}
