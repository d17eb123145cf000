#pragma once

#include "store/failure.h"
#include "store/linetable.h"
#include "store/progress.h"
#include "wordforms/irregularforms.h"
#include "wordforms/wordfinder.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

enum class ExportFormat {
    StarDict, // OUTPUT.ifo, OUTPUT.idx, OUTPUT.dict.dz, OUTPUT.syn
    Dictd, // OUTPUT.index, OUTPUT.dict.dz
    Tsv, // OUTPUT.tsv
};

struct ExportOptions
{
    QString title; // the dictionary's name for readers; OUTPUT's file name when empty
    QString description;
    QString url;
    /// The language of the head words: StarDict's .syn lists the inflected
    /// forms the base-form lookup of this language leads to each head word.
    Language language = Language::English;
    /// The irregular English forms for the .syn; empty gives the regular ones.
    IrregularForms irregular;
};

struct ExportSummary
{
    qsizetype entries = 0; // written
    qsizetype leftOut = 0; // lines without a head word
    QStringList files; // written, in the order of the format's list
};

/// One file of an export: the name it adds to OUTPUT and its bytes.
struct ExportFile
{
    QString suffix;
    QByteArray bytes;
};

/// Writes table in format under output, a path without extension: every file
/// goes to a temporary name beside it and takes its own name only once all
/// are written, so a failure leaves none of them behind, nor a temporary.
/// progress hears of every step until the files take their names; false
/// cancels the export and leaves nothing behind.
Result<ExportSummary> ExportDictionary(const LineTable &table, ExportFormat format, const QString &output,
                                       const ExportOptions &options, const Progress &progress = {});

/// The line that sums an export up, e.g. "exported 10361 entries to
/// en-id.ifo, en-id.idx, en-id.dict.dz, en-id.syn".
QString ExportSummaryLine(const ExportSummary &summary);
