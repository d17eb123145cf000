#pragma once

#include <QtGlobal>

// Where a meaning's senses part: at a TAB or a line feed, and at "; "
// outside brackets ("(a; b)" is one sense). The exports put each sense on a
// line of its own and the window shows them so; the file keeps them on one
// line. One reader walks one meaning, every position in turn, as brackets
// open and close along it.
class SenseBreaks
{
public:
    /// How many characters of text, from i on, part two senses: 0 for none,
    /// 1 for a TAB or a line feed, 2 for "; ". Char is char (Windows-1252
    /// bytes) or char16_t.
    template<typename Char>
    qsizetype at(const Char *text, qsizetype i, qsizetype size)
    {
        const Char c = text[i];
        if (c == Char('(') || c == Char('[')) {
            ++depth;
        } else if ((c == Char(')') || c == Char(']')) && depth > 0) {
            --depth;
        } else if (c == Char('\t') || c == Char('\n')) {
            depth = 0;
            return 1;
        } else if (c == Char(';') && depth == 0 && i + 1 < size && text[i + 1] == Char(' ')) {
            return 2;
        }
        return 0;
    }

private:
    int depth = 0;
};
