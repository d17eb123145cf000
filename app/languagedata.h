#pragma once

#include <QString>

/// What --version says of the language data the program reads at run time:
/// where each part was found, or what is missing and what the program does
/// without it.
QString LanguageDataReport();
