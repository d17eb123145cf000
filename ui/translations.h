#pragma once

#include <QLocale>

/// Shows the program in locale's UI language, one language at a time: under
/// English its texts and Qt's are English; under Indonesian its texts show as
/// written and Qt's own (the standard buttons, the edit menus) are
/// Indonesian; under any other, the C locale included, both show as written.
/// Needs the application object; windows made afterwards show the language
/// chosen. Returns whether the program's own texts are translated, as only
/// English translates them.
bool useLanguageOf(const QLocale &locale);
