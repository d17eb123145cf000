#include "statecheck.h"

#include "inputfile.h"
#include "state/history.h"
#include "state/keptwords.h"
#include "state/windowstate.h"

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QRect>

namespace {

// The writer keeps a record on one line: a TAB or line break read inside
// quotes is written as a space.
QString flattened(QString field)
{
    for (QChar &c : field) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return field;
}

LookUp asWritten(LookUp lookUp)
{
    lookUp.word = flattened(lookUp.word);
    return lookUp;
}

KeptWord asWritten(KeptWord kept)
{
    kept.word = flattened(kept.word);
    kept.meaning = flattened(kept.meaning);
    kept.lookedUpAs = flattened(kept.lookedUpAs);
    return kept;
}

template<typename Item>
QString checkListFile(const QString &path, QByteArrayView input, Result<QList<Item>> (*read)(const QString &),
                      Result<> (*write)(const QString &, const QList<Item> &))
{
    if (!writeInput(path, input))
        return QStringLiteral("the input could not be put at %1").arg(path);
    const Result<QList<Item>> first = read(path);
    if (!first) {
        const Failure &error = first.error();
        if (error.outcome != Failure::Outcome::BadInput || error.path != path || error.detail.isEmpty())
            return QStringLiteral("a damaged file reported otherwise than as bad input: ") + error.describe();
        return {};
    }
    if (const Result<> written = write(path, *first); !written)
        return QStringLiteral("what was read could not be written: ") + written.error().describe();
    const Result<QList<Item>> again = read(path);
    if (!again)
        return QStringLiteral("what was read, once written, reads as damaged: ") + again.error().describe();
    QList<Item> expected;
    for (const Item &item : *first)
        expected.append(asWritten(item));
    if (*again != expected)
        return QStringLiteral("what was read, once written, reads back as another list");
    return {};
}

// QSettings keeps the file it read last and reads it again only when its
// size or time has changed; inputs follow each other faster than the clock
// moves, so each gets a time of its own.
bool givenOwnTime(const QString &path)
{
    static qint64 inputs = 0;
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::fromSecsSinceEpoch(++inputs), QFileDevice::FileModificationTime);
}

// A whole geometry as QWidget::saveGeometry() writes it.
QByteArray sampleGeometry()
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(QDataStream::Qt_4_0);
    const QRect frame(10, 20, 640, 480);
    stream << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << frame << frame << qint32(0) << quint8(0) << quint8(0)
           << qint32(1920) << frame.adjusted(0, 20, 0, 0);
    return bytes;
}

} // namespace

QString CheckHistoryFile(const QString &folder, QByteArrayView input)
{
    return checkListFile<LookUp>(folder + QStringLiteral("/history-en-id.tsv"), input, ReadHistory, WriteHistory);
}

QString CheckKeptWordsFile(const QString &folder, QByteArrayView input)
{
    return checkListFile<KeptWord>(folder + QStringLiteral("/kept-en-id.tsv"), input, ReadKeptWords, WriteKeptWords);
}

QString CheckWindowStateFile(const QString &folder, QByteArrayView input)
{
    const QString path = folder + QStringLiteral("/window.ini");
    if (!writeInput(path, input) || !givenOwnTime(path))
        return QStringLiteral("the input could not be put at %1").arg(path);
    const QByteArray read = readWindowGeometry(path);
    const QByteArray geometry = read.isEmpty() ? sampleGeometry() : read;
    if (const Result<> written = writeWindowGeometry(path, geometry); !written)
        return QStringLiteral("a geometry could not be written over the file: ") + written.error().describe();
    if (readWindowGeometry(path) != geometry)
        return QStringLiteral("the geometry written over the file reads back as another");
    return {};
}
