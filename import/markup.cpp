#include "import/markup.h"

namespace {

bool isBreak(QStringView name)
{
    static const QStringView breaks[] = {u"br", u"p",  u"div",        u"li",    u"ul", u"ol", u"dd",
                                         u"dt", u"dl", u"blockquote", u"table", u"h1", u"h2", u"h3",
                                         u"h4", u"h5", u"h6",         u"def",   u"ar", u"k",  u"hr"};
    for (const QStringView b : breaks) {
        if (name.compare(b, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Elements whose content is not for the reader.
bool isHidden(QStringView name, Markup kind)
{
    if (kind == Markup::Xdxf)
        return name.compare(u"tr", Qt::CaseInsensitive) == 0;
    return name.compare(u"script", Qt::CaseInsensitive) == 0 || name.compare(u"style", Qt::CaseInsensitive) == 0
        || name.compare(u"head", Qt::CaseInsensitive) == 0;
}

QString entity(QStringView name)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        const uint code = name.size() > 1 && (name[1] == u'x' || name[1] == u'X') ? name.mid(2).toUInt(&ok, 16)
                                                                                  : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return {};
        const char32_t c = code;
        return QString::fromUcs4(&c, 1);
    }
    static const struct
    {
        QStringView name;
        char16_t c;
    } named[] = {{u"amp", u'&'},  {u"lt", u'<'},      {u"gt", u'>'},      {u"quot", u'"'},    {u"apos", u'\''},
                 {u"nbsp", u' '}, {u"ndash", 0x2013}, {u"mdash", 0x2014}, {u"hellip", 0x2026}};
    for (const auto &n : named) {
        if (n.name == name)
            return QString(QChar(n.c));
    }
    return {};
}

} // namespace

QString MarkupToText(QStringView text, Markup kind)
{
    QString out;
    out.reserve(text.size());
    QString hiddenBy; // the element whose end ends hidden text
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == u'<' && text.mid(i).startsWith(u"<!--")) {
            const qsizetype end = text.indexOf(u"-->", i + 4);
            i = end < 0 ? text.size() : end + 3;
            continue;
        }
        const bool tagStart = c == u'<' && i + 1 < text.size()
            && (text[i + 1].isLetter() || text[i + 1] == u'/' || text[i + 1] == u'!' || text[i + 1] == u'?');
        if (tagStart) {
            const qsizetype end = text.indexOf(u'>', i);
            if (end < 0)
                break; // an unfinished tag at the end shows nothing
            QStringView tag = text.mid(i + 1, end - i - 1);
            const bool closing = tag.startsWith(u'/');
            if (closing)
                tag = tag.mid(1);
            qsizetype nameEnd = 0;
            while (nameEnd < tag.size() && !tag[nameEnd].isSpace() && tag[nameEnd] != u'/')
                ++nameEnd;
            const QStringView name = tag.first(nameEnd);
            const bool selfClosing = tag.endsWith(u'/');
            if (!hiddenBy.isEmpty()) {
                if (closing && name.compare(hiddenBy, Qt::CaseInsensitive) == 0)
                    hiddenBy.clear();
            } else if (!closing && !selfClosing && isHidden(name, kind)) {
                hiddenBy = name.toString();
            } else if (isBreak(name)) {
                out.append(u'\n');
            }
            i = end + 1;
            continue;
        }
        if (!hiddenBy.isEmpty()) {
            ++i;
            continue;
        }
        if (c == u'&') {
            const qsizetype semicolon = text.indexOf(u';', i);
            if (semicolon > i + 1 && semicolon - i <= 10) {
                const QString decoded = entity(text.mid(i + 1, semicolon - i - 1));
                if (!decoded.isEmpty()) {
                    out.append(decoded);
                    i = semicolon + 1;
                    continue;
                }
            }
        }
        out.append(c);
        ++i;
    }
    return out;
}
