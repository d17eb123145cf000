#pragma once

#include <QLocale>

/// Shows the program's texts in locale's UI language: installs the English
/// translation when that language is English, and otherwise removes any, so
/// that the texts show as written. Needs the application object; windows made
/// afterwards show the language chosen. Returns whether the English
/// translation is in use.
bool useLanguageOf(const QLocale &locale);
