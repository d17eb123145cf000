// libFuzzer target: arbitrary bytes as a dictionary file, read and rewritten
// by the store (see CheckRoundTrip). A failed property aborts, like a crash.

#include "roundtrip.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// In memory where there is a file system there, as every input is saved.
QString fuzzFolderTemplate()
{
    const QString shared = QStringLiteral("/dev/shm");
    return (QFileInfo(shared).isWritable() ? shared : QDir::tempPath()) + QStringLiteral("/fuzz-store-XXXXXX");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QTemporaryDir folder(fuzzFolderTemplate());
    const QString problem = CheckRoundTrip(folder.filePath(QStringLiteral("en-id.kvx")),
                                           QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
