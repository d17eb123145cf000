/*
 * Puts up the dialogs that an import and a kept-word export go through: choosing a file, following
 * the import's progress with a way to cancel, confirming what it would add, and telling of a
 * failure. A queue of preset file names, filled by setNextFileName, comes before both file
 * choosers. While the queue holds a name, that name is the answer and no dialog opens, and the
 * filters the dialog would have offered are written back to the caller's list. The language codes
 * a source states are turned into caption names through a fixed table, translated in the
 * ImportDialogs context.
 */
#include "ui/importdialogs.h"

#include "ui/messages.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressDialog>

#include <array>
#include <utility>

namespace {

// The context the import's texts are translated in.
struct ImportDialogs
{
    Q_DECLARE_TR_FUNCTIONS(ImportDialogs)
};

struct NextFileName
{
    QString name;
    // This is the caller's list, and it is written with the offered filters when this name is
    // taken, so it must still exist then.
    QStringList *offeredFilters;
    QString selectedFilter;
};

// Names are taken first in, first out, one for each file chooser call.
QList<NextFileName> nextFileNames;

// What the languages a source may state are called here.
constexpr std::array<std::pair<const char *, const char *>, 16> LanguageNames = {{
    {"eng", QT_TRANSLATE_NOOP("ImportDialogs", "Inggris")},
    {"ind", QT_TRANSLATE_NOOP("ImportDialogs", "Indonesia")},
    {"nld", QT_TRANSLATE_NOOP("ImportDialogs", "Belanda")},
    {"deu", QT_TRANSLATE_NOOP("ImportDialogs", "Jerman")},
    {"fra", QT_TRANSLATE_NOOP("ImportDialogs", "Prancis")},
    {"spa", QT_TRANSLATE_NOOP("ImportDialogs", "Spanyol")},
    {"ita", QT_TRANSLATE_NOOP("ImportDialogs", "Italia")},
    {"por", QT_TRANSLATE_NOOP("ImportDialogs", "Portugis")},
    {"rus", QT_TRANSLATE_NOOP("ImportDialogs", "Rusia")},
    {"jpn", QT_TRANSLATE_NOOP("ImportDialogs", "Jepang")},
    {"zho", QT_TRANSLATE_NOOP("ImportDialogs", "Tionghoa")},
    {"kor", QT_TRANSLATE_NOOP("ImportDialogs", "Korea")},
    {"ara", QT_TRANSLATE_NOOP("ImportDialogs", "Arab")},
    {"zsm", QT_TRANSLATE_NOOP("ImportDialogs", "Melayu")},
    {"jav", QT_TRANSLATE_NOOP("ImportDialogs", "Jawa")},
    {"tur", QT_TRANSLATE_NOOP("ImportDialogs", "Turki")},
}};

QString languageName(const QString &code)
{
    // The table is searched in order. For example, "nld" gives the translated "Belanda", while a
    // code not in the table, such as "xyz", comes back unchanged.
    for (const auto &[known, name] : LanguageNames) {
        if (code == QLatin1String(known))
            return ImportDialogs::tr(name);
    }
    return code;
}

// As the window's caption names a direction: "Inggris-Indonesia".
QString directionName(const LanguagePair &languages)
{
    return languageName(languages.from) + u'-' + languageName(languages.to);
}

// The source as the user knows it: its title, when it states one, and its file.
QString describedSource(const QString &source, const SourceInfo &info)
{
    const QString fileName = QFileInfo(source).fileName();
    // For example, the title "Kamus Saku" with the source "/data/saku.ifo" gives "Kamus Saku"
    // (saku.ifo); with no title the result is just saku.ifo.
    return info.title.isEmpty() ? fileName : ImportDialogs::tr("\"%1\" (%2)").arg(info.title, fileName);
}

// A file dialog's cancel is the empty name it gives.
Result<QString> ChosenOrCancelled(const QString &name)
{
    // An empty name becomes the cancelled failure, and any other name is returned as chosen.
    if (name.isEmpty())
        return FailCancelled();
    return name;
}

} // namespace

void setNextFileName(const QString &name, QStringList &offeredFilters, const QString &selectedFilter)
{
    nextFileNames.append({name, &offeredFilters, selectedFilter});
}

std::optional<QString> TakeNextFileName(const QStringList &filters, QString *selectedFilter)
{
    // When nothing is queued, the caller shows the real dialog.
    if (nextFileNames.isEmpty())
        return std::nullopt;
    const NextFileName next = nextFileNames.takeFirst();
    *next.offeredFilters = filters;
    if (selectedFilter)
        *selectedFilter = next.selectedFilter.isEmpty() ? filters.value(0) : next.selectedFilter;
    return next.name;
}

void clearNextFileNames()
{
    // Drops any names never taken, so the next chooser call shows its dialog again.
    nextFileNames.clear();
}

Result<QString> ChooseImportSource(QWidget *parent)
{
    const QStringList filters {
        ImportDialogs::tr("Semua kamus (*.index *.ifo *.tsv *.kvx)"),
        ImportDialogs::tr("dictd (*.index)"),
        ImportDialogs::tr("StarDict (*.ifo)"),
        ImportDialogs::tr("Teks UTF-8, kata TAB arti (*.tsv)"),
        ImportDialogs::tr("Brenvik Dictionary (*.kvx)"),
    };
    // A queued name is answered before any dialog is shown, and an empty queued name also counts
    // as a cancel.
    if (const std::optional<QString> next = TakeNextFileName(filters))
        return ChosenOrCancelled(*next);
    return ChosenOrCancelled(QFileDialog::getOpenFileName(parent, ImportDialogs::tr("Impor Kamus"), QString(),
                                                          filters.join(QStringLiteral(";;"))));
}

Result<QString> ChooseKeptWordsExport(QWidget *parent)
{
    const QStringList filters {ImportDialogs::tr("Teks UTF-8 dengan tab (*.tsv *.txt)")};
    if (const std::optional<QString> next = TakeNextFileName(filters))
        return ChosenOrCancelled(*next);
    // Offers kata-disimpan.tsv as the starting file name.
    return ChosenOrCancelled(QFileDialog::getSaveFileName(parent, ImportDialogs::tr("Ekspor Kata Disimpan"),
                                                          ImportDialogs::tr("kata-disimpan.tsv"),
                                                          filters.join(QStringLiteral(";;"))));
}

Result<PreparedImport> PrepareImportShowingProgress(QWidget *parent, const QString &source)
{
    constexpr int Steps = 1000;
    QProgressDialog progress(ImportDialogs::tr("Mengimpor %1 ...").arg(QFileInfo(source).fileName()),
                             ImportDialogs::tr("Batal"), 0, Steps, parent);
    progress.setWindowTitle(ImportDialogs::tr("Impor Kamus"));
    // Window-modal, so that setValue() lets Cancel be pressed while the
    // sources are read; shown from the start, so that Cancel is always there.
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    return PrepareImport({source}, false, [&progress](qint64 done, qint64 total) {
        // Scales progress to the range 0 to 1000. For example, done 3 of total 4 gives 750, and a
        // total of 0 shows the bar full. The callback answers false once Cancel has been pressed.
        progress.setValue(total > 0 ? int(done * Steps / total) : Steps);
        return !progress.wasCanceled();
    });
}

void ReportFailedImport(QWidget *parent, const Failure &failure)
{
    ShowMessage(parent,
                ImportDialogs::tr("Kamus tidak dapat diimpor:\n%1\n\n%2\n\nIsi kamus tidak berubah.")
                    .arg(failure.path, FailureText(failure)),
                QMessageBox::Warning);
}

QString ImportSourceName(const QString &source, const PreparedImport &prepared)
{
    // Only the first source's title is used; with no sources or no title, the file's name is used.
    const QString title = prepared.sources.value(0).title;
    return title.isEmpty() ? QFileInfo(source).fileName() : title;
}

bool ConfirmImport(QWidget *parent, const QString &source, const PreparedImport &prepared, const NewEntries &added,
                   const LanguagePair &target)
{
    const SourceInfo info = prepared.sources.value(0);
    // A mismatch needs the source to state its languages, so a source that states none is never
    // flagged.
    const bool mismatch = info.languages.known() && info.languages != target;
    QString text = ImportDialogs::tr("Impor %1 ke kamus %2?").arg(describedSource(source, info), directionName(target));
    if (info.languages.known())
        text += u'\n' + ImportDialogs::tr("Bahasa sumber: %1.").arg(directionName(info.languages));
    if (mismatch)
        text += QStringLiteral("\n\n")
            + ImportDialogs::tr("Perhatian: sumber ini kamus %1, sedangkan kamus ini %2.")
                  .arg(directionName(info.languages), directionName(target));
    // For example, 120 new entries, 5 already present and 3 changed meanings give the lines "Entri
    // baru: 120", "Sudah ada, dibiarkan: 5" and "Arti diubah ke bentuk terdekat: 3".
    text += QStringLiteral("\n\n")
        + ImportDialogs::tr("Entri baru: %1\nSudah ada, dibiarkan: %2\nArti diubah ke bentuk terdekat: %3")
              .arg(added.entries.size())
              .arg(added.skippedExisting)
              .arg(added.closeForms);
    // On a mismatch the box shows a warning and Cancel is the default button; otherwise it asks a
    // question with Ok as the default.
    const Message question {ImportDialogs::tr("Impor Kamus"), text,
                            mismatch ? QMessageBox::Warning : QMessageBox::Question,
                            QMessageBox::Ok | QMessageBox::Cancel, mismatch ? QMessageBox::Cancel : QMessageBox::Ok};
    // Only Ok counts as agreement; any other way of closing the box returns false.
    return Ask(parent, question) == QMessageBox::Ok;
}
