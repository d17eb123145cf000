#include "import/windows1252text.h"

#include "store/windows1252.h"

#include <QChar>
#include <QList>

#include <algorithm>
#include <array>

namespace {

bool holds(char32_t c)
{
    const char16_t unit = char16_t(c);
    return c <= 0xFFFF && FindUnencodable(QStringView(&unit, 1)) < 0;
}

// Characters a reader cannot see.
bool isControl(char32_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0);
}

// A character a reader sees that Windows-1252 holds.
bool keptAsIs(char16_t c)
{
    return !isControl(c) && (c < 0x100 || holds(c));
}

struct Replacement
{
    char32_t from;
    const char *to;
};

// Close forms that decomposition does not give: letters with a stroke or
// bar, and the dashes, primes and quotes of typeset text.
constexpr std::array<Replacement, 26> Replacements = {{
    {0x0110, "D"},
    {0x0111, "d"},
    {0x0126, "H"},
    {0x0127, "h"},
    {0x0131, "i"},
    {0x0141, "L"},
    {0x0142, "l"},
    {0x0166, "T"},
    {0x0167, "t"},
    {0x0180, "b"},
    {0x0197, "I"},
    {0x0268, "i"},
    {0x02B9, "'"},
    {0x02BB, "'"},
    {0x02BC, "'"},
    {0x2010, "-"},
    {0x2011, "-"},
    {0x2012, "-"},
    {0x2015, "\xE2\x80\x94"},
    {0x201B, "'"},
    {0x201F, "\""},
    {0x2032, "'"},
    {0x2033, "\""},
    {0x2043, "-"},
    {0x2212, "-"},
    {0x2044, "/"},
}};

// A close form Windows-1252 holds, or an empty string.
QString closeForm(char32_t c)
{
    for (const Replacement &r : Replacements) {
        if (r.from == c)
            return QString::fromUtf8(r.to);
    }
    // Compatibility decomposition without its combining marks: "ş" gives
    // "s", the "fi" ligature "fi", a subscript two "2".
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString plain;
    for (const QChar part : decomposed) {
        const QChar::Category category = part.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        if (!holds(part.unicode()))
            return {};
        plain.append(part);
    }
    return plain;
}

} // namespace

bool IsWindows1252(QStringView text)
{
    return FindUnencodable(text) < 0;
}

QString ToWindows1252(const QString &text, Windows1252Changes &changes)
{
    // Most text needs nothing done: then it is shared, not copied.
    const auto kept = std::find_if_not(text.cbegin(), text.cend(), [](QChar c) { return keptAsIs(c.unicode()); });
    if (kept == text.cend())
        return text;
    const qsizetype from = kept - text.cbegin();
    QString out;
    out.reserve(text.size());
    out.append(QStringView(text).first(from));
    for (const char32_t c : QStringView(text).sliced(from).toUcs4()) {
        if (isControl(c))
            continue;
        if (holds(c)) {
            out.append(QChar(char16_t(c)));
            continue;
        }
        const QString close = closeForm(c);
        ++(close.isEmpty() ? changes.dropped : changes.closeForms);
        out.append(close);
    }
    return out;
}

Windows1252Form Windows1252FormOf(char32_t c)
{
    Windows1252Form form;
    if (isControl(c))
        return form;
    form.closeForm = !holds(c);
    // A close form holds only characters that have a byte.
    (void)AppendWindows1252(form.closeForm ? closeForm(c) : QString::fromUcs4(&c, 1), form.bytes);
    return form;
}
