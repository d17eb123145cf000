#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <zlib.h>

// Sources for the importer, made as bytes: a file name and its bytes each.
using SourceFiles = QMap<QString, QByteArray>;
using Record = QPair<QByteArray, QByteArray>; // a head word and its text

inline SourceFiles together(SourceFiles a, const SourceFiles &b)
{
    a.insert(b);
    return a;
}

inline QByteArray gzipped(const QByteArray &data)
{
    z_stream stream {};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// A number in the digits of a dictd index.
inline QByteArray dictdNumber(qint64 value)
{
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray out;
    do {
        out.prepend(digits[value % 64]);
        value /= 64;
    } while (value > 0);
    return out;
}

/// name.index and name.dict (name.dict.dz when zipped) holding the records.
inline SourceFiles dictdSource(const QString &name, const QList<Record> &records, bool zipped = false)
{
    QByteArray index;
    QByteArray dict;
    for (const Record &record : records) {
        index += record.first + '\t' + dictdNumber(dict.size()) + '\t' + dictdNumber(record.second.size()) + '\n';
        dict += record.second;
    }
    if (zipped)
        return {{name + ".index", index}, {name + ".dict.dz", gzipped(dict)}};
    return {{name + ".index", index}, {name + ".dict", dict}};
}

inline QByteArray bigEndian(quint64 value, int bytes)
{
    QByteArray out;
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xFF);
    return out;
}

struct StarDictShape
{
    QByteArray version = "2.4.2";
    int offsetBits = 32;
    QByteArray sameTypeSequence = "m";
    bool idxZipped = false;
    bool dictZipped = false;
};

/// name.ifo, .idx and .dict (zipped as the shape says) with the articles, and
/// name.syn when there are synonyms (a word and the entry number it names).
inline SourceFiles starDictSource(const QString &name, const QList<Record> &articles, const StarDictShape &shape = {},
                                  const QList<QPair<QByteArray, quint32>> &synonyms = {})
{
    QByteArray idx;
    QByteArray dict;
    for (const Record &article : articles) {
        idx +=
            article.first + '\0' + bigEndian(dict.size(), shape.offsetBits / 8) + bigEndian(article.second.size(), 4);
        dict += article.second;
    }
    QByteArray ifo = "StarDict's dict ifo file\nversion=" + shape.version + "\nbookname=test\nwordcount="
        + QByteArray::number(articles.size()) + "\nidxfilesize=" + QByteArray::number(idx.size()) + "\n";
    if (shape.offsetBits == 64)
        ifo += "idxoffsetbits=64\n";
    if (!shape.sameTypeSequence.isEmpty())
        ifo += "sametypesequence=" + shape.sameTypeSequence + "\n";
    SourceFiles files;
    if (!synonyms.isEmpty()) {
        ifo += "synwordcount=" + QByteArray::number(synonyms.size()) + "\n";
        QByteArray syn;
        for (const auto &synonym : synonyms)
            syn += synonym.first + '\0' + bigEndian(synonym.second, 4);
        files.insert(name + ".syn", syn);
    }
    files.insert(name + ".ifo", ifo);
    files.insert(name + (shape.idxZipped ? ".idx.gz" : ".idx"), shape.idxZipped ? gzipped(idx) : idx);
    files.insert(name + (shape.dictZipped ? ".dict.dz" : ".dict"), shape.dictZipped ? gzipped(dict) : dict);
    return files;
}
