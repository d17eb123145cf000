#pragma once

#include "store/failure.h"
#include "store/progress.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

/// The most input a dictzip chunk holds: small enough that a chunk that does
/// not compress still fits the 16-bit size its header records.
inline constexpr qsizetype DictzipChunkLength = 58315;

/// data as a dictzip file: gzip whose extra field lists the compressed size
/// of each chunk of chunkLength input bytes, each compressed on its own so a
/// reader can inflate any one of them. Fails, naming path, when data needs
/// more chunks than the header can list. The chunks are compressed on every
/// core; progress is called on this thread only, with the chunks done, and
/// false cancels.
Result<QByteArray> Dictzip(QByteArrayView data, const QString &path, const Progress &progress = {},
                           qsizetype chunkLength = DictzipChunkLength);
