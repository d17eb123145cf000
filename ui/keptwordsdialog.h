#pragma once

#include "state/keptwords.h"

class QWidget;

/// Shows the kept words and their meanings; the head word of the one chosen,
/// or Cancelled when the dialog closed without one.
Result<QString> ChooseKeptWord(QWidget *parent, const QList<KeptWord> &words);
