#include "requestcheck.h"

#include "instance/request.h"

namespace {

QString checkRequestFor(const QString &word)
{
    const Result<QByteArray> request = LookUpRequest(word);
    if (!request) {
        if (request.error().outcome != Failure::Outcome::BadInput)
            return QStringLiteral("a word refused for another reason than bad input: ") + request.error().detail;
        return {};
    }
    if (request->size() > MostRequestBytes || request->indexOf('\n') != request->size() - 1)
        return QStringLiteral("a request that is not one line the running program reads");
    if (RequestedWord(*request) != word)
        return QStringLiteral("the request for \"%1\" asks for another word").arg(word);
    return {};
}

QString checkLine(const QByteArray &line)
{
    const std::optional<QString> word = RequestedWord(line);
    if (!word)
        return {};
    if (!LookUpRequest(*word))
        return QStringLiteral("the word of an accepted line, \"%1\", cannot be asked for").arg(*word);
    return checkRequestFor(*word);
}

} // namespace

QString CheckRequest(QByteArrayView input)
{
    if (QString problem = checkLine(input.toByteArray()); !problem.isEmpty())
        return problem;
    return checkRequestFor(QString::fromUtf8(input));
}
