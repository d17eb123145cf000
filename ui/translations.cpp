#include "ui/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// The translator is a child of the application under this name, found again
// there when the language changes and deleted along with it.
const QString TranslatorName = QStringLiteral("brenvik-dictionary-translation");

// The first UI language, or none under the C locale even when LANGUAGE names
// another, as gettext's programs do.
QLocale::Language firstLanguage(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    if (locale.language() == QLocale::C || languages.isEmpty())
        return QLocale::C;
    return QLocale(languages.first()).language();
}

QString translationFor(QLocale::Language language)
{
    switch (language) {
    case QLocale::English:
        return QStringLiteral(":/i18n/brenvik-dictionary_en.qm");
    // Our texts are Indonesian already; this one holds Qt's own.
    case QLocale::Indonesian:
        return QStringLiteral(":/i18n/brenvik-dictionary_id.qm");
    default:
        return QString();
    }
}

} // namespace

bool useLanguageOf(const QLocale &locale)
{
    QCoreApplication *application = QCoreApplication::instance();
    // Deleting a translator takes it out of the application's list.
    delete application->findChild<QTranslator *>(TranslatorName, Qt::FindDirectChildrenOnly);
    const QLocale::Language language = firstLanguage(locale);
    const QString file = translationFor(language);
    if (file.isEmpty())
        return false;
    auto *translator = new QTranslator(application);
    translator->setObjectName(TranslatorName);
    if (!translator->load(file)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator) && language == QLocale::English;
}
