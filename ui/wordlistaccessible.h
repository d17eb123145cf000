#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What assistive technology is told of a word list: a list whose items are
// its rows, each made only when asked for. Installed by the first word list.
QAccessibleInterface *WordListAccessible(const QString &className, QObject *object);
