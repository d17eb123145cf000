#include "exportfigures.h"

#include "benchfailure.h"
#include "floors.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

#include <zlib.h>

namespace {

[[noreturn]] void giveUp(const QString &why)
{
    throw BenchFailure {why};
}

const QStringList Suffixes = {QStringLiteral(".ifo"), QStringLiteral(".idx"), QStringLiteral(".dict.dz"),
                              QStringLiteral(".syn")};

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        giveUp(QStringLiteral("%1: %2").arg(path, file.errorString()));
    return file.readAll();
}

double timedExport(const QString &source, const QString &output, const QString &expectedSummary)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    // The head words taken as English, so their forms are found too.
    child.start(QStringLiteral(BRENVIK_PROGRAM),
                {QStringLiteral("--export"), source, QStringLiteral("--to"), QStringLiteral("stardict"), output,
                 QStringLiteral("--direction"), QStringLiteral("en-id")});
    const bool finished = child.waitForFinished(600'000);
    const double ms = elapsedMs(timer);
    if (!finished || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        giveUp(QStringLiteral("the export of %1 to %2 failed: %3")
                   .arg(source, output, QString::fromLocal8Bit(child.readAllStandardError())));
    }
    const QString summary = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
    if (summary != expectedSummary)
        giveUp(QStringLiteral("the export to %1 printed \"%2\", not \"%3\"").arg(output, summary, expectedSummary));
    return ms;
}

// The meanings as the .dict.dz holds them, unpacked.
QByteArray unpacked(const QString &path)
{
    const QByteArray packed = readWhole(path);
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        giveUp(QStringLiteral("%1: the inflater would not start").arg(path));
    QByteArray out;
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(packed.constData()));
    stream.avail_in = uInt(packed.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer.data());
        stream.avail_out = uInt(buffer.size());
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer.constData(), buffer.size() - qsizetype(stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        giveUp(QStringLiteral("%1 is not a whole gzip stream").arg(path));
    return out;
}

// zlib at the level the export compresses with, over the same bytes, in one
// stream: the least compressing them can cost.
double floorDeflate(const QByteArray &bytes)
{
    QByteArray out(qsizetype(compressBound(uLong(bytes.size()))), Qt::Uninitialized);
    uLongf size = uLongf(out.size());
    QElapsedTimer timer;
    timer.start();
    const int status =
        compress2(reinterpret_cast<Bytef *>(out.data()), &size, reinterpret_cast<const Bytef *>(bytes.constData()),
                  uLong(bytes.size()), Z_BEST_COMPRESSION);
    const double ms = elapsedMs(timer);
    if (status != Z_OK)
        giveUp(QStringLiteral("zlib could not compress %1 bytes").arg(bytes.size()));
    return ms;
}

} // namespace

ExportFigures MeasureExport(const SyntheticDictionary &dictionary, const QString &workFolder, int runs)
{
    const QDir folder(workFolder);
    const QString source = folder.filePath(QStringLiteral("export-source.kvx"));
    if (QFile file(source); !file.open(QIODevice::WriteOnly) || file.write(dictionary.bytes) != dictionary.bytes.size())
        giveUp(QStringLiteral("%1: cannot be written").arg(source));

    ExportFigures figures;
    figures.entries = qsizetype(dictionary.headWords.size());
    const QString output = folder.filePath(QStringLiteral("exported"));
    const QString expectedSummary =
        QStringLiteral("exported %1 entries to exported.ifo, exported.idx, exported.dict.dz, "
                       "exported.syn")
            .arg(figures.entries);
    for (int run = 0; run < runs; ++run) {
        figures.exportStarDict.add(timedExport(source, output, expectedSummary));
        const QByteArray ifo = readWhole(output + QStringLiteral(".ifo"));
        if (!ifo.split('\n').contains("wordcount=" + QByteArray::number(figures.entries)))
            giveUp(QStringLiteral("%1.ifo does not count %2 words").arg(output).arg(figures.entries));
        QList<QByteArray> files;
        figures.outputBytes = 0;
        for (const QString &suffix : Suffixes) {
            files.append(readWhole(output + suffix));
            figures.outputBytes += files.back().size();
        }
        const QByteArray meanings = unpacked(output + QStringLiteral(".dict.dz"));
        for (int floor = 0; floor < 3; ++floor) {
            figures.floorDeflate.add(floorDeflate(meanings));
            double write = 0;
            for (qsizetype i = 0; i < Suffixes.size(); ++i)
                write += FloorWrite(output + Suffixes[i] + QStringLiteral(".floor"), files[i]);
            figures.floorWrite.add(write);
        }
        for (const QString &suffix : Suffixes) {
            QFile::remove(output + suffix);
            QFile::remove(output + suffix + QStringLiteral(".floor"));
        }
    }
    QFile::remove(source);
    return figures;
}
