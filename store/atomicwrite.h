#pragma once

#include "store/failure.h"
#include "store/writefault.h"
#include <QByteArrayView>

#include <QString>

/// Replaces the file at path with bytes, all or nothing: the bytes go to a
/// temporary file that takes the file's place only when all of them reached
/// the disk. fault, when given, makes one of its steps fail.
Result<> WriteFileAtomically(const QString &path, QByteArrayView bytes, WriteFault *fault = nullptr);
