#include "importcheck.h"

#include "../importfixture.h"
#include "import/prepareimport.h"
#include "store/windows1252.h"

#include <QDir>
#include <QFile>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The input's files, at least four, some perhaps empty.
QList<QByteArray> filesOf(QByteArrayView bytes)
{
    QList<QByteArray> files;
    for (qsizetype from = 0;;) {
        const qsizetype divider = bytes.indexOf(QByteArrayView("\n--\n"), from);
        files.append(bytes.sliced(from, (divider < 0 ? bytes.size() : divider) - from).toByteArray());
        if (divider < 0)
            break;
        from = divider + 4;
    }
    while (files.size() < 4)
        files.append(QByteArray());
    return files;
}

// The source's first file, the one an import is given; empty when one of
// its files could not be written.
QString writeSource(const QDir &dir, uchar mode, const QList<QByteArray> &files)
{
    const bool packed = mode & 2;
    const auto packedIfAsked = [packed, mode](const QByteArray &bytes) {
        return packed && (mode & 4) ? gzipped(bytes) : bytes;
    };
    bool written = true;
    const auto put = [&dir, &written](const char *name, const QByteArray &bytes) {
        written = writeFile(dir.filePath(QString::fromLatin1(name)), bytes) && written;
    };
    if (mode & 1) {
        put("s.ifo", files[0]);
        put(packed ? "s.idx.gz" : "s.idx", packedIfAsked(files[1]));
        put(packed ? "s.dict.dz" : "s.dict", packedIfAsked(files[2]));
        if (!files[3].isEmpty())
            put("s.syn", files[3]);
        return written ? dir.filePath(QStringLiteral("s.ifo")) : QString();
    }
    put("d.index", files[0]);
    put(packed ? "d.dict.dz" : "d.dict", packedIfAsked(files[1]));
    return written ? dir.filePath(QStringLiteral("d.index")) : QString();
}

} // namespace

QString CheckPreparedImport(const QString &folder, QByteArrayView input)
{
    if (input.isEmpty())
        return {};
    QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
    const uchar mode = uchar(input[0]);
    const QString source = writeSource(dir, mode, filesOf(input.sliced(1)));
    if (source.isEmpty())
        return QStringLiteral("the source could not be put in %1").arg(folder);

    const Result<PreparedImport> outcome = PrepareImport({source}, mode & 8);
    if (!outcome) {
        const Failure &error = outcome.error();
        if (error.cancelled())
            return QStringLiteral("cancelled without being asked: ") + source;
        if (error.path.isEmpty() || error.detail.isEmpty())
            return QStringLiteral("an error without its file or reason: ") + error.describe();
        return {};
    }
    const LineBatch &entries = outcome->entries;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString word = DecodeWindows1252(entries.word(i));
        const QString meaning = DecodeWindows1252(entries.meaning(i));
        if (word.isEmpty() || word != word.toLower() || word != word.simplified())
            return QStringLiteral("a head word not lower-cased and trimmed: ") + word;
        if (meaning.contains(u'\t') || entries.line(i).contains('\r') || entries.line(i).contains('\n'))
            return QStringLiteral("an entry that is not one Windows-1252 line: ") + word + QStringLiteral(" = ")
                + meaning;
    }
    return {};
}
