#pragma once

#include "export/exportdictionary.h"
#include "export/exportentries.h"

// Each format's files made in memory; output names the files in failures,
// progress hears of the work done and may cancel it.

Result<QList<ExportFile>> StarDictFiles(const QList<ExportEntry> &entries, const QString &output,
                                        const ExportOptions &options, const Progress &progress);

Result<QList<ExportFile>> DictdFiles(const QList<ExportEntry> &entries, const QString &output,
                                     const ExportOptions &options, const Progress &progress);

QList<ExportFile> TsvFiles(const QList<ExportEntry> &entries);

/// value in four bytes, most significant first, as StarDict's numbers are.
inline void AppendBigEndian32(QByteArray &out, quint32 value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

/// value as a dictd index writes it: base 64, most significant digit first,
/// no padding.
QByteArray DictdNumber(quint64 value);

/// The progress of a step that is the share from..to (of 1) of the whole,
/// so that the steps of an export make one bar. Empty when whole is.
Progress PartOf(const Progress &whole, double from, double to);
