#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

// What assistive technology is told of a line edit: what Qt tells of it, but
// with text units found by this program, as Qt's own never answers a
// question about the word or sentence at the end of the text.
QAccessibleInterface *LineEditAccessible(const QString &className, QObject *object);

/// Makes every line edit created from now on use LineEditAccessible; any
/// further call does nothing.
void InstallLineEditAccessible();
