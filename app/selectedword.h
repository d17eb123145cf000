#pragma once

#include <QString>

/// The first word of the text selected in any program: the primary selection
/// where the system has one and it holds text, the clipboard otherwise. ""
/// when neither holds a word. Needs a QGuiApplication.
QString SelectedWord();
