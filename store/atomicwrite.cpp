#include "store/atomicwrite.h"

#include "store/writefault.h"

#include <QSaveFile>

namespace {

// Written in chunks, so that a disk that fills up part-way fails a later write.
constexpr qsizetype ChunkSize = qsizetype(64) * 1024;

QString simulatedFault()
{
    return QStringLiteral("the disk refused the write (simulated by a test)");
}

// A write that the disk takes only in part sets no error of its own.
QString writeError(const QSaveFile &file)
{
    if (file.error() == QFileDevice::NoError)
        return QStringLiteral("the disk took only part of the data (it may be full)");
    return file.errorString();
}

std::unexpected<Failure> abandon(QSaveFile &file, const QString &reason)
{
    file.cancelWriting();
    return Fail(Failure::Kind::CannotWrite, file.fileName(), reason);
}

} // namespace

Result<> WriteFileAtomically(const QString &path, QByteArrayView bytes, WriteFault *fault)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(Failure::Kind::CannotWrite, path, file.errorString());
    for (qsizetype at = 0; at < bytes.size(); at += ChunkSize) {
        const qsizetype length = qMin(ChunkSize, bytes.size() - at);
        if (fault && fault->stepFails())
            return abandon(file, simulatedFault());
        if (file.write(bytes.data() + at, length) != length)
            return abandon(file, writeError(file));
    }
    // commit() can report success after its own final flush failed (a full
    // disk), so flush and check here first.
    if (fault && fault->stepFails())
        return abandon(file, simulatedFault());
    if (!file.flush())
        return abandon(file, writeError(file));
    if (fault && fault->stepFails())
        return abandon(file, simulatedFault());
    if (!file.commit())
        return Fail(Failure::Kind::CannotReplace, path, file.errorString());
    return {};
}
