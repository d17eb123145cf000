#pragma once

#include <QString>

// The window lives in a module of its own, loaded only to open it: the
// command-line uses start without the toolkit's graphical libraries, whose
// loading alone costs more than a look-up.

/// What the window opens on: the word, or the word selected in any program.
struct WindowRequest
{
    QString word;
    bool selection = false;
};

/// The module's entry: shows the window, or hands the request to the one
/// already running, and gives the exit status once it closes. argc outlives
/// the application object made of it.
using WindowMain = int (*)(int &argc, char *argv[], const WindowRequest &request);

inline constexpr const char *WindowMainSymbol = "BrenvikWindowMain";
