#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

/// The bytes inside gzip data (dictzip is gzip too), every member in turn;
/// nothing and a reason when the data is corrupt, cut short or followed by
/// anything else.
std::optional<QByteArray> Gunzip(QByteArrayView data, QString &error);
