#include "import/importtext.h"

#include "import/entrycollector.h"
#include "import/utf8text.h"
#include "store/windows1252.h"

namespace {

// The Windows-1252 bytes of white space.
bool isWindows1252Space(uchar byte)
{
    return byte == ' ' || byte == 0xA0 || (byte >= '\t' && byte <= '\r');
}

} // namespace

ImportWord AppendImportWord(const QString &word, QByteArray &out)
{
    const QString headWord = ImportHeadWord(word);
    if (headWord.isEmpty())
        return ImportWord::Empty;
    const qsizetype start = out.size();
    if (!AppendWindows1252(headWord, out)) {
        out.truncate(start);
        return ImportWord::Unrepresentable;
    }
    return ImportWord::Kept;
}

void AppendImportMeaning(const QString &meaning, QByteArray &out, Windows1252Changes &changes)
{
    // ToWindows1252 left only characters that have a byte.
    (void)AppendWindows1252(Simplified(ToWindows1252(meaning, changes)), out);
}

void ImportMeaningWriter::append(QByteArrayView utf8, QByteArray &out, Windows1252Changes &changes)
{
    // A character below U+0100 makes one byte, and the byte more lets each be
    // written before it is known to stay; only close forms may need more.
    const qsizetype start = out.size();
    out.resize(start + utf8.size() + 1);
    char *to = out.data() + start;
    bool started = false;
    bool spaceDue = false;
    // Puts a byte of the text ToWindows1252 makes as Simplified leaves it,
    // without a branch on a space, as spaces come at random: the space due
    // and the byte are written, then kept or not.
    const auto put = [&](uchar byte, bool shown) {
        const bool space = spaceDue & shown;
        to[0] = ' ';
        to[space] = char(byte);
        to += space + shown;
        started |= shown;
        spaceDue = !shown & started;
    };
    const char *at = utf8.data();
    const char *const end = at + utf8.size();
    while (at < end) {
        const uchar lead = uchar(*at);
        if (lead >= 0x20 && lead < 0x7F) {
            put(lead, lead != ' ');
            ++at;
            continue;
        }
        const char *const from = at;
        const char32_t c = TakeCharacter(at);
        // Controls go uncounted; the rest of Latin-1 is a byte each.
        if (c < 0x100) {
            if (c >= 0xA0)
                put(uchar(c), c != 0xA0);
            continue;
        }
        const Windows1252Form &form = formOf(c);
        if (form.closeForm)
            ++(form.bytes.isEmpty() ? changes.dropped : changes.closeForms);
        if (const qsizetype more = form.bytes.size() - (at - from); more > 0) {
            const qsizetype written = to - out.constData();
            out.resize(out.size() + more);
            to = out.data() + written;
        }
        for (const char byte : form.bytes)
            put(uchar(byte), !isWindows1252Space(uchar(byte)));
    }
    out.truncate(to - out.constData());
}

const Windows1252Form &ImportMeaningWriter::formOf(char32_t c)
{
    auto found = forms.constFind(c);
    if (found == forms.cend())
        found = forms.insert(c, Windows1252FormOf(c));
    return *found;
}
