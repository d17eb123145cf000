#include "domain/statefiles.h"

#include "state/setaside.h"

#include <QDir>

QString StateFile(const QString &folder, const QString &kind, const QString &direction)
{
    return QDir(folder).filePath(QStringLiteral("%1-%2.tsv").arg(kind, direction));
}

UnreadStateFile SetAsideUnreadable(const Failure &failure)
{
    if (failure.outcome != Failure::Outcome::BadInput)
        return {failure, std::nullopt};
    return {failure, SetAsideDamaged(failure.path)};
}
