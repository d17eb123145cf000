#include "import/dictdhead.h"

#include "import/utf8text.h"

#include <QChar>
#include <QVarLengthArray>

namespace {

enum class KeyPart { Letter, Space, None };

// What a character is to a search key: letters and digits are letters; the
// halves of a character past U+FFFF are neither.
KeyPart keyPart(char32_t c)
{
    if (IsWhiteSpace(c))
        return KeyPart::Space;
    if (c < 0x80)
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ? KeyPart::Letter
                                                                                          : KeyPart::None;
    return c <= 0xFFFF && QChar::isLetterOrNumber(c) ? KeyPart::Letter : KeyPart::None;
}

// Calls take with each UTF-16 unit of the key dictd looks a word up by: its
// letters, digits and white space, lower-cased and simplified. Stops, false,
// when take answers false.
template<typename Take>
bool forEachKeyUnit(QByteArrayView utf8, Take take)
{
    const char *at = utf8.data();
    const char *const end = at + utf8.size();
    bool started = false;
    bool spaceDue = false;
    while (at < end) {
        const char32_t c = TakeCharacter(at);
        const KeyPart part = keyPart(c);
        if (part == KeyPart::Space) {
            spaceDue = started;
            continue;
        }
        if (part == KeyPart::None)
            continue;
        if (spaceDue && !take(u' '))
            return false;
        spaceDue = false;
        started = true;
        if (!take(c < 0x80 ? char16_t(c | (c >= 'A' && c <= 'Z' ? 0x20 : 0)) : QChar(char16_t(c)).toLower().unicode()))
            return false;
    }
    return true;
}

class SearchKey
{
public:
    explicit SearchKey(QByteArrayView utf8)
    {
        forEachKeyUnit(utf8, [this](char16_t unit) {
            units.append(unit);
            return true;
        });
    }

    // Whether utf8 has this key; looked at only as far as it agrees.
    bool matches(QByteArrayView utf8) const
    {
        qsizetype at = 0;
        const bool agrees =
            forEachKeyUnit(utf8, [this, &at](char16_t unit) { return at < units.size() && units[at++] == unit; });
        return agrees && at == units.size();
    }

private:
    QVarLengthArray<char16_t, 64> units;
};

// Where a head line's pronunciation (" /") or part of speech (" <") starts,
// or its end.
qsizetype headEnd(QByteArrayView line)
{
    for (qsizetype at = 0; at + 1 < line.size(); ++at) {
        if (line[at] == ' ' && (line[at + 1] == '/' || line[at + 1] == '<'))
            return at;
    }
    return line.size();
}

} // namespace

DictdHead FindDictdHead(QByteArrayView indexWord, QByteArrayView text, QByteArray &head)
{
    // The first line that holds more than white space.
    head.truncate(0);
    qsizetype from = 0;
    while (head.isEmpty() && from < text.size())
        from += AppendSimplifiedLine(text.sliced(from), head);
    if (head.isEmpty())
        return {indexWord, text.size()};
    const SearchKey key(indexWord);
    // The whole line first: a head word may hold " /" itself.
    if (key.matches(head))
        return {head, from};
    const QByteArrayView word = QByteArrayView(head).first(headEnd(head));
    if (!word.isEmpty() && key.matches(word))
        return {word, from};
    return {indexWord, 0};
}
