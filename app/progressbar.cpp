#include "app/progressbar.h"

#include <QByteArray>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

bool ProgressBar::show(qint64 done, qint64 total)
{
    const int percent = total > 0 ? int(done * 100 / total) : 100;
    if (percent != shown) {
        shown = percent;
        const int filled = percent * Width / 100;
        std::fprintf(stderr, "\r[%s%s] %3d%%", QByteArray(filled, '#').constData(),
                     QByteArray(Width - filled, '-').constData(), percent);
        std::fflush(stderr);
    }
    return true;
}

void ProgressBar::finish()
{
    if (shown >= 0)
        std::fputs("\n", stderr);
}

bool StandardErrorIsTerminal()
{
    return isatty(fileno(stderr));
}
