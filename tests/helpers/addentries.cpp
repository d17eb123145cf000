// Adds count entries <prefix>0000, <prefix>0001, ... to a dictionary, each as
// its own change, repeating a refused one. Prints "ready" once the file is
// read and starts on a line from stdin, so that a test can start its own
// changes at the same moment. Then prints every word the store reported saved,
// one a line; the number of repeats goes to stderr. Exits non-zero if a word
// could not be saved.

#include "retryingadd.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: addentries <dictionary> <prefix> <count>\n");
        return 2;
    }
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    DictionaryFile dictionary;
    if (const Result<> read = dictionary.ReadDictionaryFile(QString::fromLocal8Bit(argv[1])); !read.has_value()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error().detail));
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    char go[8];
    if (!std::fgets(go, sizeof go, stdin))
        return 2;

    int retries = 0;
    for (int i = 0; i < count; ++i) {
        const QString word = prefix + QString::number(i).rightJustified(4, u'0');
        const Result<qsizetype> status = AddRetrying(dictionary, word, QStringLiteral("added by a helper"), retries);
        if (!status) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(word), qPrintable(status.error().detail));
            return 1;
        }
        std::puts(qPrintable(word));
        std::fflush(stdout);
    }
    std::fprintf(stderr, "%d repeated\n", retries);
    return 0;
}
