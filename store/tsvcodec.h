#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Tab-separated text as spreadsheets write and read it: fields apart by TABs,
// records by line breaks, and a field that holds a TAB, a line break or a
// double quote put in double quotes with its own quotes doubled. The state
// files, the import of a .tsv and the export's TSV all go through here.

/// field as it is written in a record: unchanged unless it holds a TAB, CR,
/// LF or double quote, else quoted.
QString TsvQuoted(const QString &field);

/// The same for a field in UTF-8 bytes.
QByteArray TsvQuoted(const QByteArray &field);

/// fields quoted as TsvQuoted() does and joined by TABs, without a line end.
QString TsvJoined(const QStringList &fields);

/// One record read back, and where the next one starts.
struct TsvRecord
{
    QStringList fields;
    qsizetype next = 0; // past the record's line end
    qsizetype lines = 0; // line breaks passed, its own and those inside quotes
};

/// The record that starts at from in text. A record ends at LF, CR LF or the
/// end of text. A field that begins with a double quote is unquoted when
/// it is quoted as TsvQuoted() quotes (every quote inside doubled, the
/// closing one followed by a TAB or a line end) and may then span TABs and
/// lines; one that only looks quoted is taken as it stands, up to the next
/// TAB or line end.
TsvRecord TsvRecordAt(QStringView text, qsizetype from);
