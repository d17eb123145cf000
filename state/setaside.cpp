#include "state/setaside.h"

#include <QFile>

Result<QString> SetAsideDamaged(const QString &path)
{
    const QString aside = path + QStringLiteral(".damaged");
    if (QFile::exists(aside) && !QFile::remove(aside))
        return Fail(Failure::Kind::CannotReplace, aside, QStringLiteral("could not be removed to make room"));
    QFile file(path);
    if (!file.rename(aside))
        return Fail(Failure::Kind::CannotReplace, path, file.errorString());
    return aside;
}
