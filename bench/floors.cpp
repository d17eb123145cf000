#include "floors.h"

#include "benchfailure.h"
#include "samples.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

namespace {

[[noreturn]] void systemFailure(const QString &path, const char *step)
{
    throw BenchFailure {
        QStringLiteral("%1: %2: %3").arg(path, QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)))};
}

class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd(fd)
    { }
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return fd; }
    int release() { return std::exchange(fd, -1); }

private:
    int fd;
};

// A malloc'ed block, or fresh pages mapped for it alone.
struct Release
{
    size_t mapped = 0;
    void operator()(char *data) const
    {
        if (mapped > 0)
            ::munmap(data, mapped);
        else
            std::free(data);
    }
};

struct Buffer
{
    std::unique_ptr<char, Release> data;
    size_t size = 0;
};

// A buffer of size bytes, and one more, for path.
Buffer allocate(size_t size, Pages pages, const QString &path)
{
    Buffer buffer;
    buffer.size = size;
    if (pages == Pages::Fresh) {
        void *mapped = ::mmap(nullptr, buffer.size + 1, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            systemFailure(path, "mmap");
        buffer.data = std::unique_ptr<char, Release>(static_cast<char *>(mapped), Release {buffer.size + 1});
    } else {
        buffer.data.reset(static_cast<char *>(std::malloc(buffer.size + 1)));
        if (!buffer.data)
            systemFailure(path, "malloc");
    }
    return buffer;
}

Buffer readWhole(const QString &path, Pages pages)
{
    const QByteArray name = QFile::encodeName(path);
    Descriptor file(::open(name.constData(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        systemFailure(path, "open");
    struct stat info
    { };
    if (::fstat(file.get(), &info) != 0)
        systemFailure(path, "fstat");
    Buffer buffer = allocate(size_t(info.st_size), pages, path);
    for (size_t done = 0; done < buffer.size;) {
        const ssize_t got = ::read(file.get(), buffer.data.get() + done, buffer.size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            systemFailure(path, "read");
        done += size_t(got);
    }
    return buffer;
}

} // namespace

double FloorRaw(const QString &path, Pages pages)
{
    QElapsedTimer timer;
    timer.start();
    const Buffer buffer = readWhole(path, pages);
    return elapsedMs(timer);
}

double FloorSplit(const QString &path, Pages pages)
{
    QElapsedTimer timer;
    timer.start();
    const Buffer buffer = readWhole(path, pages);
    std::vector<std::uint32_t> starts;
    const char *const data = buffer.data.get();
    std::uint32_t lineStart = 0;
    for (const char *from = data, *end = data + buffer.size;
         const auto *lf = static_cast<const char *>(std::memchr(from, '\n', size_t(end - from))); from = lf + 1) {
        if (lf > data && lf[-1] == '\r') {
            starts.push_back(lineStart);
            lineStart = std::uint32_t(lf + 1 - data);
        }
    }
    const double ms = elapsedMs(timer);
    if (starts.empty() && buffer.size > 0)
        throw BenchFailure {QStringLiteral("%1: no CR LF found").arg(path)};
    return ms;
}

double FloorGunzip(const QString &path, Pages pages)
{
    QElapsedTimer timer;
    timer.start();
    const Buffer packed = readWhole(path, pages);
    if (packed.size < 18)
        throw BenchFailure {QStringLiteral("%1: too short for gzip").arg(path)};
    // One member, which ends with its unpacked size.
    std::uint32_t size = 0;
    std::memcpy(&size, packed.data.get() + packed.size - 4, sizeof size);
    const Buffer unpacked = allocate(size, pages, path);
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        throw BenchFailure {QStringLiteral("%1: the inflater would not start").arg(path)};
    stream.next_in = reinterpret_cast<Bytef *>(packed.data.get());
    stream.avail_in = uInt(packed.size);
    stream.next_out = reinterpret_cast<Bytef *>(unpacked.data.get());
    stream.avail_out = uInt(unpacked.size + 1);
    const int status = inflate(&stream, Z_FINISH);
    const uLong total = stream.total_out;
    inflateEnd(&stream);
    const double ms = elapsedMs(timer);
    if (status != Z_STREAM_END || total != size)
        throw BenchFailure {QStringLiteral("%1 is not one whole gzip member").arg(path)};
    return ms;
}

double FloorWrite(const QString &path, QByteArrayView bytes)
{
    const QString temporary = path + QStringLiteral(".floor");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const QByteArray name = QFile::encodeName(path);
    QElapsedTimer timer;
    timer.start();
    Descriptor file(::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0)
        systemFailure(temporary, "open");
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::write(file.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            systemFailure(temporary, "write");
        done += put;
    }
    if (::fdatasync(file.get()) != 0)
        systemFailure(temporary, "fdatasync");
    if (::close(file.release()) != 0)
        systemFailure(temporary, "close");
    if (::rename(temporaryName.constData(), name.constData()) != 0)
        systemFailure(temporary, "rename");
    return elapsedMs(timer);
}
