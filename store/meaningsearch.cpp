#include "store/meaningsearch.h"

#include "store/windows1252.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define MEANINGSEARCH_SSE2 1
#endif

namespace {

// Stands in for every byte outside a meaning. A query word never holds it,
// since words are split at white space.
constexpr char Blank = '\n';

// Each byte's letter without its accents, in lower case, where Windows-1252
// has that letter ("É" and "é" become "e", "Š" becomes "s"); any other byte
// stays as it is.
std::array<char, 256> makeFoldTable()
{
    std::array<char, 256> table {};
    for (int byte = 0; byte < 256; ++byte) {
        const char original = char(byte);
        const QString letter = DecodeWindows1252(QByteArrayView(&original, 1));
        const QString base = letter.normalized(QString::NormalizationForm_D).left(1).toLower();
        QByteArray folded;
        table[byte] = AppendWindows1252(base, folded) ? folded[0] : original;
    }
    return table;
}

const std::array<char, 256> &foldTable()
{
    static const std::array<char, 256> table = makeFoldTable();
    return table;
}

// Which bytes are letters or digits, the bytes a word is made of.
std::array<bool, 256> makeWordByteTable()
{
    std::array<bool, 256> table {};
    for (int byte = 0; byte < 256; ++byte) {
        const char original = char(byte);
        const QString character = DecodeWindows1252(QByteArrayView(&original, 1));
        table[byte] = character.size() == 1 && character[0].isLetterOrNumber();
    }
    return table;
}

bool isWordByte(char byte)
{
    static const std::array<bool, 256> table = makeWordByteTable();
    return table[static_cast<unsigned char>(byte)];
}

// The query's words as folded bytes; none when some character has no byte.
std::vector<QByteArray> foldWords(QStringView query)
{
    // A typed accent may come as a letter and a combining mark; composed,
    // it becomes the one character Windows-1252 has a byte for.
    const QString composed = query.toString().normalized(QString::NormalizationForm_C);
    const std::array<char, 256> &table = foldTable();
    std::vector<QByteArray> words;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= composed.size(); ++i) {
        if (i < composed.size() && !composed[i].isSpace())
            continue;
        if (i > start) {
            QByteArray word;
            if (!AppendWindows1252(QStringView(composed).sliced(start, i - start), word))
                return {};
            for (char &byte : word)
                byte = table[static_cast<unsigned char>(byte)];
            words.push_back(word);
        }
        start = i + 1;
    }
    return words;
}

// Where word first occurs in [begin, end), or end.
const char *findWord(const char *begin, const char *end, QByteArrayView word)
{
    const qsizetype length = word.size();
    if (end - begin < length)
        return end;
    const char *last = end - length;
    if (length == 1) {
        const void *hit = std::memchr(begin, word[0], std::size_t(end - begin));
        return hit ? static_cast<const char *>(hit) : end;
    }
    const char *at = begin;
#ifdef MEANINGSEARCH_SSE2
    // Sixteen places at a time keep only those whose first and last bytes
    // both fit; the rest of the word is compared at those alone.
    const __m128i first = _mm_set1_epi8(word[0]);
    const __m128i lastByte = _mm_set1_epi8(word[length - 1]);
    for (; last - at >= 32; at += 32) {
        const auto fits = [&](const char *block) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block));
            const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + length - 1));
            return unsigned(
                _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, lastByte))));
        };
        for (unsigned candidates = fits(at) | fits(at + 16) << 16; candidates != 0; candidates &= candidates - 1) {
            const char *candidate = at + std::countr_zero(candidates);
            if (std::memcmp(candidate + 1, word.data() + 1, std::size_t(length - 2)) == 0)
                return candidate;
        }
    }
#endif
    for (; at <= last; ++at) {
        const void *hit = std::memchr(at, word[0], std::size_t(last - at + 1));
        if (!hit)
            return end;
        at = static_cast<const char *>(hit);
        if (std::memcmp(at + 1, word.data() + 1, std::size_t(length - 1)) == 0)
            return at;
    }
    return end;
}

// Whether the length bytes at hit are no part of a longer word: a letter or
// digit at either end of them has none beside it in the text.
bool standsAlone(QByteArrayView text, const char *hit, qsizetype length)
{
    const char *after = hit + length;
    const bool startFree = hit == text.begin() || !isWordByte(hit[-1]) || !isWordByte(hit[0]);
    const bool endFree = after == text.end() || !isWordByte(after[0]) || !isWordByte(after[-1]);
    return startFree && endFree;
}

// Whether word, found at hit, stands alone there or at a later place before end.
bool standsAloneFrom(QByteArrayView text, const char *hit, const char *end, QByteArrayView word)
{
    for (; hit != end; hit = findWord(hit + 1, end, word)) {
        if (standsAlone(text, hit, word.size()))
            return true;
    }
    return false;
}

} // namespace

FoldedMeanings::FoldedMeanings(const LineTable &table)
    : folded(table.bytes().size(), Qt::Uninitialized)
    , table(&table)
{
    // One pass, since writing the new copy is most of the cost: everything
    // outside a line's meaning is blanked, the meaning folded.
    const std::array<char, 256> &fold = foldTable();
    const char *in = table.bytes().data();
    char *out = folded.data();
    qsizetype written = 0;
    for (qsizetype line = 0; line < table.size(); ++line) {
        const QByteArrayView meaning = table.meaningBytes(line);
        const qsizetype start = meaning.data() - in;
        const qsizetype end = start + meaning.size();
        std::memset(out + written, Blank, std::size_t(start - written));
        for (qsizetype i = start; i < end; ++i)
            out[i] = fold[static_cast<unsigned char>(in[i])];
        written = end;
    }
    std::memset(out + written, Blank, std::size_t(folded.size() - written));
}

MeaningSearch::MeaningSearch(const FoldedMeanings &meanings, QStringView query)
    : meanings(&meanings)
    , words(foldWords(query))
{
    std::stable_sort(words.begin(), words.end(),
                     [](const QByteArray &a, const QByteArray &b) { return a.size() > b.size(); });
    if (words.empty())
        position = meanings.folded.size();
}

void MeaningSearch::findMore(MeaningMatches &found, qsizetype maxFound, qsizetype maxBytes)
{
    const QByteArrayView text = meanings->folded;
    const qsizetype size = text.size();
    const std::span<const quint32> starts = meanings->table->lineStarts();

    // The piece ends at a line's start, and no word runs across a CR LF, so
    // nothing is found twice or missed at its edge.
    qsizetype stop = size;
    if (size - position > maxBytes) {
        const auto next = std::upper_bound(starts.begin(), starts.end(), quint32(position + maxBytes));
        stop = next == starts.end() ? size : qsizetype(*next);
    }

    qsizetype added = 0;
    while (position < stop && added < maxFound) {
        const char *hit = findWord(text.data() + position, text.data() + stop, words.front());
        if (hit == text.data() + stop) {
            position = stop;
            break;
        }
        // A hit lies in a meaning, so inside a line, and the line's head word
        // is blank: the other words may be looked for in the whole line.
        const auto after = std::upper_bound(starts.begin(), starts.end(), quint32(hit - text.data()));
        const qsizetype line = after - starts.begin() - 1;
        const qsizetype next = after == starts.end() ? size : qsizetype(*after);
        const char *lineStart = text.data() + starts[line];
        const char *lineEnd = text.data() + next;
        bool whole = standsAloneFrom(text, hit, lineEnd, words.front());
        const bool all = std::all_of(words.begin() + 1, words.end(), [&](const QByteArray &word) {
            const char *first = findWord(lineStart, lineEnd, word);
            if (first == lineEnd)
                return false;
            whole = whole && standsAloneFrom(text, first, lineEnd, word);
            return true;
        });
        if (all) {
            (whole ? found.whole : found.partial).push_back(quint32(line));
            ++added;
        }
        position = next;
    }
}
