// Rewrites a dictionary through the store without end, adding the entry
// <word> and taking it out again in turn, so that the file is always either
// the original or the original with that entry. Prints "ready" once the file
// is read. Meant to be killed; stops by itself after half a minute so that it
// never outlives a test that died.

#include "store/dictionaryfile.h"

#include <QDeadlineTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: rewriteloop <dictionary> <word>\n");
        return 2;
    }
    const QString word = QString::fromLocal8Bit(argv[2]);
    DictionaryFile dictionary;
    if (const Result<> read = dictionary.ReadDictionaryFile(QString::fromLocal8Bit(argv[1])); !read.has_value()) {
        std::fprintf(stderr, "%s\n", qPrintable(read.error().detail));
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);

    const QDeadlineTimer giveUp(30'000);
    while (!giveUp.hasExpired()) {
        const qsizetype at = dictionary.lines().toStringList().indexOf(word + QStringLiteral("\ttoggled"));
        const Result<qsizetype> change =
            at >= 0 ? dictionary.RemoveEntry(at) : dictionary.InsertEntry(word, QStringLiteral("toggled"));
        if (!change.has_value())
            std::fprintf(stderr, "%s\n", qPrintable(change.error().detail));
        if (const Result<> read = dictionary.ReadDictionaryFile(dictionary.path()); !read.has_value()) {
            std::fprintf(stderr, "%s\n", qPrintable(read.error().detail));
            return 1;
        }
    }
    return 0;
}
