#pragma once

#include <QtGlobal>

/// A bar on stderr for a command's long step, redrawn when the percentage
/// changes.
class ProgressBar
{
public:
    /// Draws done out of total; always true, for a progress callback that
    /// could cancel.
    bool show(qint64 done, qint64 total);
    /// Ends the bar's line, if one was drawn.
    void finish();

private:
    static constexpr int Width = 40;
    int shown = -1;
};

/// Whether stderr is a terminal: a bar is for a person watching, not for a
/// log or a pipe.
bool StandardErrorIsTerminal();
