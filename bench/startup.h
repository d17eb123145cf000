#pragma once

#include "samples.h"

#include <QByteArray>
#include <QString>

class XServer;

// The start-up figure: the real program, exec'd in a program folder of its
// own that holds a dictionary as en-id.kvx, on the benchmark's X server, from
// exec to its exit right after the first paint of its window.
struct StartupFigures
{
    Samples full;
    Samples empty;
    // The toolkit's floor: a bare window with a menu bar and a list.
    Samples qtFloor;
};

/// Times runs starts with dictionary, as many with an empty one and as many
/// of the floor program, taken in turns, inside workFolder. Throws
/// BenchFailure.
StartupFigures MeasureStartup(const XServer &server, const QString &workFolder, const QByteArray &dictionary, int runs);
