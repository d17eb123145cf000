#include "instance/request.h"

#include <QStringDecoder>

namespace {

const QByteArray Verb = QByteArrayLiteral("look");

bool hasControl(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

Result<QByteArray> LookUpRequest(const QString &word)
{
    if (hasControl(word))
        return FailBadInput(Failure::Kind::Refused, QString(), QStringLiteral("WORD holds a control character."));
    const QByteArray request = word.isEmpty() ? Verb + '\n' : Verb + ' ' + word.toUtf8() + '\n';
    if (request.size() > MostRequestBytes)
        return FailBadInput(Failure::Kind::Refused, QString(),
                            QStringLiteral("WORD is longer than %1 bytes.").arg(MostRequestBytes - 6));
    return request;
}

std::optional<QString> RequestedWord(const QByteArray &line)
{
    if (line.size() > MostRequestBytes || !line.endsWith('\n'))
        return std::nullopt;
    const QByteArray body = line.chopped(1);
    if (body != Verb && !body.startsWith(Verb + ' '))
        return std::nullopt;
    // A byte order mark here is the word's own first character, not the
    // start of a text, which the decoder would drop.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString word = utf8(body.mid(Verb.size() + 1));
    if (utf8.hasError() || hasControl(word))
        return std::nullopt;
    return word;
}
