// libFuzzer target: arbitrary bytes as the files of a dictd or StarDict
// source, prepared for import. The first byte picks the kind and the files
// that are packed; the rest is the files' bytes, divided by "\n--\n". A
// prepared entry that could not be written as one line aborts, like a crash.

#include "../importfixture.h"
#include "prepareimport.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString fuzzFolderTemplate()
{
    const QString shared = QStringLiteral("/dev/shm");
    return (QFileInfo(shared).isWritable() ? shared : QDir::tempPath()) + QStringLiteral("/fuzz-import-XXXXXX");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
}

void fail(const char *what, const QString &text)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(text));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder(fuzzFolderTemplate());
    if (size == 0)
        return 0;
    const uchar mode = data[0];
    const QByteArrayView rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QList<QByteArray> files;
    for (qsizetype from = 0;;) {
        const qsizetype divider = rest.indexOf(QByteArrayView("\n--\n"), from);
        files.append(rest.sliced(from, (divider < 0 ? rest.size() : divider) - from).toByteArray());
        if (divider < 0)
            break;
        from = divider + 4;
    }
    while (files.size() < 4)
        files.append(QByteArray());

    QDir dir(folder.path());
    for (const QString &name : dir.entryList(QDir::Files))
        dir.remove(name);
    const bool packed = mode & 2;
    QString source;
    if (mode & 1) {
        source = dir.filePath(QStringLiteral("s.ifo"));
        writeFile(source, files[0]);
        writeFile(dir.filePath(packed ? "s.idx.gz" : "s.idx"), packed && (mode & 4) ? gzipped(files[1]) : files[1]);
        writeFile(dir.filePath(packed ? "s.dict.dz" : "s.dict"), packed && (mode & 4) ? gzipped(files[2]) : files[2]);
        if (!files[3].isEmpty())
            writeFile(dir.filePath(QStringLiteral("s.syn")), files[3]);
    } else {
        source = dir.filePath(QStringLiteral("d.index"));
        writeFile(source, files[0]);
        writeFile(dir.filePath(packed ? "d.dict.dz" : "d.dict"), packed && (mode & 4) ? gzipped(files[1]) : files[1]);
    }

    const Result<PreparedImport> outcome = PrepareImport({source}, mode & 8);
    if (!outcome) {
        const Failure &error = outcome.error();
        if (error.cancelled())
            fail("cancelled without being asked", source);
        if (error.path.isEmpty() || error.reason.isEmpty())
            fail("an error without its file or reason", error.path + error.reason);
        return 0;
    }
    const LineBatch &entries = outcome->entries;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QString word = DecodeWindows1252(entries.word(i));
        const QString meaning = DecodeWindows1252(entries.meaning(i));
        if (word.isEmpty() || word != word.toLower() || word != word.simplified())
            fail("a head word not lower-cased and trimmed", word);
        if (meaning.contains(u'\t') || entries.line(i).contains('\r') || entries.line(i).contains('\n'))
            fail("an entry that is not one Windows-1252 line", word + QStringLiteral(" = ") + meaning);
    }
    return 0;
}
