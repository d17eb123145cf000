#include "wordforms/editdistance.h"

#include "store/windows1252.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

namespace {

bool sameLetter(char a, char b)
{
    return FoldedWindows1252Char(a) == FoldedWindows1252Char(b);
}

// The letter without its accent, so that "e" for "é" counts as an accent
// left off; any other character as its case fold.
char16_t plainLetter(char byte)
{
    // U+00E0 to U+00FF, in order.
    static constexpr std::u16string_view Plain = u"aaaaaaæceeeeiiiiðnooooo÷ouuuuyþy";
    const char16_t folded = FoldedWindows1252Char(byte);
    return folded >= 0xE0 && folded <= 0xFF ? Plain[folded - 0xE0] : folded;
}

bool isVowel(char16_t letter)
{
    return std::u16string_view(u"aeiou").contains(letter);
}

// Keys as they lie on a QWERTY keyboard, in quarters of a key's width across,
// with each row's shift to the right of the one above.
bool neighbouringKeys(char16_t a, char16_t b)
{
    static constexpr std::u16string_view Rows[] = {u"qwertyuiop", u"asdfghjkl", u"zxcvbnm"};
    static constexpr int RowShift[] = {0, 1, 3};
    const auto place = [](char16_t key, int &row, int &across) {
        for (row = 0; row < 3; ++row) {
            if (const size_t column = Rows[row].find(key); column != std::u16string_view::npos) {
                across = 4 * int(column) + RowShift[row];
                return true;
            }
        }
        return false;
    };
    int rowA, acrossA, rowB, acrossB;
    if (!place(a, rowA, acrossA) || !place(b, rowB, acrossB))
        return false;
    const int apart = std::abs(acrossA - acrossB);
    return (rowA == rowB && apart == 4) || (std::abs(rowA - rowB) == 1 && apart <= 3);
}

struct UnitCosts
{
    int replacement(char, char) const { return 1; }
    int extraLetter(QByteArrayView, qsizetype) const { return 1; }
    int swap() const { return 1; }
};

// The costs of the slips people make most, against a full edit's 10: a
// doubled letter is the commonest and surest slip, an accent left off is
// barely one, a swap of neighbours and a vowel for a vowel are next, and a
// neighbouring key leaves another letter more often than it adds one.
struct TypingCosts
{
    static constexpr int Accent = 3;
    static constexpr int Doubling = 4;
    static constexpr int Swap = 5;
    static constexpr int Vowel = 6;
    static constexpr int NeighbouringKey = 6;
    static constexpr int StrayKey = 7;

    int replacement(char a, char b) const
    {
        const char16_t plainA = plainLetter(a);
        const char16_t plainB = plainLetter(b);
        if (plainA == plainB)
            return Accent;
        if (isVowel(plainA) && isVowel(plainB))
            return Vowel;
        return neighbouringKeys(plainA, plainB) ? NeighbouringKey : FullEditCost;
    }

    // The letter at of word that the other word lacks.
    int extraLetter(QByteArrayView word, qsizetype at) const
    {
        const bool hasBefore = at > 0;
        const bool hasAfter = at + 1 < word.size();
        if ((hasBefore && sameLetter(word[at], word[at - 1])) || (hasAfter && sameLetter(word[at], word[at + 1])))
            return Doubling;
        const char16_t letter = plainLetter(word[at]);
        if ((hasBefore && neighbouringKeys(letter, plainLetter(word[at - 1])))
            || (hasAfter && neighbouringKeys(letter, plainLetter(word[at + 1]))))
            return StrayKey;
        return FullEditCost;
    }

    int swap() const { return Swap; }
};

// The cheapest alignment of a with b under costs, a row of the table at a
// time; bound + 1 once every cell of a row exceeds bound.
template<typename Costs>
int cheapestAlignment(QByteArrayView a, QByteArrayView b, const Costs &costs, int bound)
{
    const qsizetype columns = b.size() + 1;
    // The row before the previous one is where a swap starts from.
    std::vector<int> before(static_cast<size_t>(columns)), previous(before), current(before);
    for (qsizetype j = 1; j < columns; ++j)
        previous[j] = previous[j - 1] + costs.extraLetter(b, j - 1);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        const int deletion = costs.extraLetter(a, i - 1);
        current[0] = previous[0] + deletion;
        int least = current[0];
        for (qsizetype j = 1; j < columns; ++j) {
            const char x = a[i - 1];
            const char y = b[j - 1];
            int best = previous[j - 1] + (sameLetter(x, y) ? 0 : costs.replacement(x, y));
            best = std::min(best, previous[j] + deletion);
            best = std::min(best, current[j - 1] + costs.extraLetter(b, j - 1));
            if (i > 1 && j > 1 && !sameLetter(x, y) && sameLetter(x, b[j - 2]) && sameLetter(a[i - 2], y))
                best = std::min(best, before[j - 2] + costs.swap());
            current[j] = best;
            least = std::min(least, best);
        }
        if (least > bound)
            return bound + 1;
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// Made at first use: the case folds it is made from are made at start-up
// in another file, in an order nobody knows.
const std::array<quint64, 256> &letterBits()
{
    static const std::array<quint64, 256> bits = [] {
        std::array<quint64, 256> table {};
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t letter = FoldedWindows1252Char(char(byte));
            table[byte] = quint64(1) << (letter >= u'a' && letter <= u'z' ? letter - u'a' : 26 + letter % 38);
        }
        return table;
    }();
    return bits;
}

} // namespace

quint64 LettersOf(QByteArrayView word)
{
    const std::array<quint64, 256> &bits = letterBits();
    quint64 letters = 0;
    for (const char byte : word)
        letters |= bits[static_cast<unsigned char>(byte)];
    return letters;
}

BytePattern MakeBytePattern(QByteArrayView word)
{
    Q_ASSERT(!word.isEmpty() && word.size() <= BytePatternCapacity);
    BytePattern pattern;
    pattern.length = int(word.size());
    for (int byte = 0; byte < 256; ++byte) {
        for (qsizetype i = 0; i < word.size(); ++i) {
            if (sameLetter(char(byte), word[i]))
                pattern.matches[byte] |= quint64(1) << i;
        }
    }
    return pattern;
}

// Hyyrö's bit-vector form of the distance table, with his extension for
// swaps: bit i of vertical and horizontal holds whether the table rises or
// falls from row i to row i + 1, and from one column to the next.
int EditDistance(const BytePattern &pattern, QByteArrayView text)
{
    const quint64 lastRow = quint64(1) << (pattern.length - 1);
    quint64 risesDown = ~quint64(0);
    quint64 fallsDown = 0;
    quint64 diagonalZero = 0;
    quint64 previousMatches = 0;
    int distance = pattern.length;
    for (const char byte : text) {
        const quint64 matches = pattern.matches[static_cast<unsigned char>(byte)];
        const quint64 swapped = ((~diagonalZero & matches) << 1) & previousMatches;
        diagonalZero = (((matches & risesDown) + risesDown) ^ risesDown) | matches | fallsDown | swapped;
        quint64 risesAcross = fallsDown | ~(diagonalZero | risesDown);
        quint64 fallsAcross = diagonalZero & risesDown;
        distance += (risesAcross & lastRow) != 0;
        distance -= (fallsAcross & lastRow) != 0;
        // The top row rises by one at every column.
        risesAcross = (risesAcross << 1) | 1;
        fallsAcross <<= 1;
        risesDown = fallsAcross | ~(diagonalZero | risesAcross);
        fallsDown = risesAcross & diagonalZero;
        previousMatches = matches;
    }
    return distance;
}

int EditDistance(QByteArrayView a, QByteArrayView b, int bound)
{
    return cheapestAlignment(a, b, UnitCosts {}, bound);
}

int TypingCost(QByteArrayView typed, QByteArrayView intended)
{
    return cheapestAlignment(typed, intended, TypingCosts {}, std::numeric_limits<int>::max() - 1);
}
