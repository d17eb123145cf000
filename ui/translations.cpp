#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace {

// The translator is a child of the application under this name, found again
// there when the language changes and deleted along with it.
const QString TranslatorName = QStringLiteral("brenvik-dictionary_en");

// Under the C locale the texts show as written even when LANGUAGE names
// English, as gettext's programs do.
bool englishFirst(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    return locale.language() != QLocale::C && !languages.isEmpty()
        && QLocale(languages.first()).language() == QLocale::English;
}

} // namespace

bool useLanguageOf(const QLocale &locale)
{
    QCoreApplication *application = QCoreApplication::instance();
    // Deleting a translator takes it out of the application's list.
    delete application->findChild<QTranslator *>(TranslatorName, Qt::FindDirectChildrenOnly);
    if (!englishFirst(locale))
        return false;
    auto *translator = new QTranslator(application);
    translator->setObjectName(TranslatorName);
    if (!translator->load(QStringLiteral(":/i18n/brenvik-dictionary_en.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
