#pragma once

#include "store/failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

/// The bytes inside gzip data (dictzip is gzip too), every member in turn.
/// Fails as BadInput, naming path (where data was read), when the data is
/// corrupt, cut short or followed by anything else.
Result<QByteArray> Gunzip(QByteArrayView data, const QString &path);
