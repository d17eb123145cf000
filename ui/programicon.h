#pragma once

#include <QIcon>

/// The icon every window and box of the program carries.
inline QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/pictures/icon.png"));
}
