#include "ui/transfercommands.h"

#include "domain/dictionarysession.h"
#include "ui/exportdialogs.h"
#include "ui/importdialogs.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The context the texts are translated in.
struct TransferCommands
{
    Q_DECLARE_TR_FUNCTIONS(TransferCommands)
};

} // namespace

std::optional<TransferDone> ImportCommand(QWidget *window, DictionarySession &session, Direction shown)
{
    // The dictionary open when asked is the one imported into.
    const EntryTarget into = session.target();
    const LanguagePair direction {shown.headWordsIso(), shown.meaningsIso()};
    const Result<QString> chosen = ChooseImportSource(window);
    if (!chosen)
        return std::nullopt;
    const QString &source = *chosen;
    const Result<PreparedImport> outcome = PrepareImportShowingProgress(window, source);
    if (!outcome) {
        // Cancelled while reading: nothing was written, nothing to say.
        if (!outcome.error().cancelled())
            ReportFailedImport(window, outcome.error());
        return std::nullopt;
    }
    if (const Result<> held = session.refusedUnlessHeld(into); !held) {
        ReportUnsavedChange(window, held.error(), session);
        return std::nullopt;
    }
    const NewEntries added = SelectNewEntries(*outcome, session.lines());
    if (!ConfirmImport(window, source, *outcome, added, direction))
        return std::nullopt;
    const QString sourceName = ImportSourceName(source, *outcome);
    if (const Result<> written = session.importEntries(into, added, sourceName); !written) {
        ReportUnsavedChange(window, written.error(), session);
        return std::nullopt;
    }
    return TransferDone {
        TransferCommands::tr("Diimpor dari %1: %2 entri baru").arg(sourceName).arg(added.entries.size()),
        ImportSummary(added)};
}

std::optional<TransferDone> ExportCommand(QWidget *window, const DictionarySession &session,
                                          const ExportOptions &options)
{
    // Taken when asked for: the export writes the table, whatever the dialogs
    // let happen meanwhile (a session's table is replaced, not changed, so a
    // reference would follow it). The copy shares the table's bytes.
    const LineTable table = session.lines(); // NOLINT(performance-unnecessary-copy-initialization)
    const Result<ExportTarget> target = ChooseExportTarget(window, session.path());
    if (!target)
        return std::nullopt;
    const Result<ExportSummary> exported = ExportShowingProgress(window, table, *target, options);
    if (!exported) {
        // Cancelled: nothing was left behind, nothing to say.
        if (!exported.error().cancelled())
            ReportFailedExport(window, exported.error());
        return std::nullopt;
    }
    const QString named = QFileInfo(exported->files.value(0)).fileName();
    return TransferDone {TransferCommands::tr("Diekspor ke %1: %2 entri").arg(named).arg(exported->entries),
                         ExportSummaryText(*exported)};
}
