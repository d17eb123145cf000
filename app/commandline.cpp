#include "app/commandline.h"

#include "domain/direction.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

// The first line is what a bad command line has always started with.
const char *const Synopsis = "usage: brenvik-dictionary --import SOURCE... --into FILE [--reverse]\n"
                             "       brenvik-dictionary --lookup|--suggest WORD [--direction en-id|id-en]"
                             " [--dictionary FILE]\n"
                             "       brenvik-dictionary --export FILE --to stardict|dictd|tsv OUTPUT [--name TITLE]"
                             " [--direction en-id|id-en]\n"
                             "       brenvik-dictionary --help | --version\n"
                             "       brenvik-dictionary [WORD | --selection]\n";

const char *const Misplaced = "--direction goes with --lookup, --suggest or --export; --dictionary with --lookup"
                              " or --suggest.";

struct Options
{
    QCommandLineOption help {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version.")};
    QCommandLineOption import {QStringLiteral("import"),
                               QStringLiteral("Add the head words of each SOURCE that FILE lacks, without a window.")};
    QCommandLineOption into {QStringLiteral("into"),
                             QStringLiteral("The .kvx dictionary the new head words are added to (made if missing)."),
                             QStringLiteral("FILE")};
    QCommandLineOption reverse {QStringLiteral("reverse"),
                                QStringLiteral("Make each translation a head word instead.")};
    QCommandLineOption lookup {QStringLiteral("lookup"),
                               QStringLiteral("Print the entry WORD reaches: the head word, else its base form, else,"
                                              " for a word of neither language, the closest spelling; then the"
                                              " meaning. Exit 1 when it is not in the dictionary."),
                               QStringLiteral("WORD")};
    QCommandLineOption suggest {QStringLiteral("suggest"),
                                QStringLiteral("Print up to ten head words for WORD: base forms, then, for a word"
                                               " of neither language, spellings."),
                                QStringLiteral("WORD")};
    QCommandLineOption direction {QStringLiteral("direction"),
                                  QStringLiteral("The dictionary to look in: en-id or id-en; without it --lookup"
                                                 " looks in en-id, then in id-en. With"
                                                 " --export, the language of FILE's head words: English for en-id,"
                                                 " Indonesian for id-en; when not given, id-en if FILE's name begins"
                                                 " with it, else en-id."),
                                  QStringLiteral("DIRECTION")};
    QCommandLineOption dictionary {QStringLiteral("dictionary"),
                                   QStringLiteral("Look in FILE instead of the dictionary the window opens."),
                                   QStringLiteral("FILE")};
    QCommandLineOption exporting {QStringLiteral("export"),
                                  QStringLiteral("Write FILE, a .kvx dictionary, in another format as OUTPUT's files,"
                                                 " without a window. FILE is only read."),
                                  QStringLiteral("FILE")};
    QCommandLineOption to {QStringLiteral("to"), QStringLiteral("The format --export writes: stardict, dictd or tsv."),
                           QStringLiteral("FORMAT")};
    QCommandLineOption name {QStringLiteral("name"),
                             QStringLiteral("The title of the exported dictionary; OUTPUT's file name by default."),
                             QStringLiteral("TITLE")};
    QCommandLineOption selection {QStringLiteral("selection"),
                                  QStringLiteral("Open the window on the first word of the text selected in any"
                                                 " program (the primary selection, else the clipboard).")};
};

void describe(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QStringLiteral("Without options it opens the dictionary window. When it is open"
                                                    " already, a new start hands its WORD to it and ends."));
    parser.addOptions({options.help, options.version, options.import, options.into, options.reverse, options.lookup,
                       options.suggest, options.direction, options.dictionary, options.exporting, options.to,
                       options.name, options.selection});
    parser.addPositionalArgument(QStringLiteral("WORD"),
                                 QStringLiteral("Open the window on the entry WORD reaches, as --lookup finds it."));
    parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                 QStringLiteral("A dictd .index, a StarDict .ifo, a UTF-8 .tsv or a .kvx file."));
    parser.addPositionalArgument(QStringLiteral("OUTPUT"),
                                 QStringLiteral("The path of the files --export writes, without an extension."));
}

std::unexpected<Failure> refuse(const QString &reason)
{
    return FailBadInput(Failure::Kind::Refused, QString(), reason);
}

Result<CommandLine> importRequest(const QCommandLineParser &parser, const Options &options)
{
    CommandLine command;
    command.action = CommandLine::Action::Import;
    command.import.sources = parser.positionalArguments();
    if (command.import.sources.isEmpty())
        return refuse(QStringLiteral("--import needs at least one SOURCE."));
    const QStringList into = parser.values(options.into);
    if (into.isEmpty())
        return refuse(QStringLiteral("--import needs --into FILE."));
    if (into.size() > 1)
        return refuse(QStringLiteral("--into is given more than once."));
    command.import.into = into.first();
    command.import.reverse = parser.isSet(options.reverse);
    return command;
}

// The one value of an option that takes one, or a refusal.
Result<QString> onlyValue(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        return refuse(QStringLiteral("--%1 is given more than once.").arg(option.names().constLast()));
    return values.value(0);
}

// en-id, id-en, or empty when not given.
Result<QString> directionOf(const QCommandLineParser &parser, const Options &options)
{
    Result<QString> direction = onlyValue(parser, options.direction);
    if (direction && !direction->isEmpty() && !Direction::fromCode(*direction))
        return refuse(QStringLiteral("--direction is %1 or %2, not '%3'.")
                          .arg(Direction::EnglishIndonesian.code(), Direction::IndonesianEnglish.code(), *direction));
    return direction;
}

Result<CommandLine> lookupRequest(const QCommandLineParser &parser, const Options &options)
{
    if (parser.isSet(options.lookup) && parser.isSet(options.suggest))
        return refuse(QStringLiteral("--lookup and --suggest go one at a time."));
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    CommandLine command;
    command.action = parser.isSet(options.lookup) ? CommandLine::Action::Lookup : CommandLine::Action::Suggest;
    const Result<QString> word = onlyValue(parser, parser.isSet(options.lookup) ? options.lookup : options.suggest);
    const Result<QString> direction = directionOf(parser, options);
    const Result<QString> dictionary = onlyValue(parser, options.dictionary);
    for (const Result<QString> *value : {&word, &direction, &dictionary}) {
        if (!*value)
            return std::unexpected(value->error());
    }
    if (word->trimmed().isEmpty())
        return refuse(QStringLiteral("WORD is empty."));
    command.lookup.word = *word;
    if (!direction->isEmpty())
        command.lookup.direction = *direction;
    command.lookup.dictionary = *dictionary;
    return command;
}

Result<ExportFormat> formatNamed(const QString &name)
{
    if (name == QLatin1String("stardict"))
        return ExportFormat::StarDict;
    if (name == QLatin1String("dictd"))
        return ExportFormat::Dictd;
    if (name == QLatin1String("tsv"))
        return ExportFormat::Tsv;
    if (name.isEmpty())
        return refuse(QStringLiteral("--export needs --to stardict, dictd or tsv."));
    return refuse(QStringLiteral("--to is stardict, dictd or tsv, not '%1'.").arg(name));
}

Result<CommandLine> exportRequest(const QCommandLineParser &parser, const Options &options)
{
    for (const QCommandLineOption *other :
         {&options.import, &options.into, &options.reverse, &options.lookup, &options.suggest, &options.dictionary}) {
        if (parser.isSet(*other))
            return refuse(QStringLiteral("--export goes without --%1.").arg(other->names().constLast()));
    }
    const QStringList outputs = parser.positionalArguments();
    if (outputs.isEmpty())
        return refuse(QStringLiteral("--export needs OUTPUT, the path of the files to write."));
    if (outputs.size() > 1)
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(outputs[1]));
    const Result<QString> file = onlyValue(parser, options.exporting);
    const Result<QString> to = onlyValue(parser, options.to);
    const Result<QString> name = onlyValue(parser, options.name);
    const Result<QString> direction = directionOf(parser, options);
    for (const Result<QString> *value : {&file, &to, &name, &direction}) {
        if (!*value)
            return std::unexpected(value->error());
    }
    if (file->isEmpty())
        return refuse(QStringLiteral("FILE is empty."));
    if (outputs.first().isEmpty())
        return refuse(QStringLiteral("OUTPUT is empty."));
    const Result<ExportFormat> format = formatNamed(*to);
    if (!format)
        return std::unexpected(format.error());
    CommandLine command;
    command.action = CommandLine::Action::Export;
    command.exporting = {*file, *format, outputs.first(), *name, *direction};
    return command;
}

Result<CommandLine> selectionRequest(const QCommandLineParser &parser, const Options &options)
{
    for (const QCommandLineOption *other :
         {&options.import, &options.into, &options.reverse, &options.lookup, &options.suggest, &options.direction,
          &options.dictionary, &options.exporting, &options.to, &options.name}) {
        if (parser.isSet(*other))
            return refuse(QStringLiteral("--selection goes without --%1.").arg(other->names().constLast()));
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            QStringLiteral("--selection goes without a WORD ('%1').").arg(parser.positionalArguments().first()));
    CommandLine command;
    command.selection = true;
    return command;
}

} // namespace

Result<CommandLine> ParseCommandLine(const QStringList &arguments)
{
    const Options options;
    QCommandLineParser parser;
    describe(parser, options);
    if (!parser.parse(arguments))
        return refuse(parser.errorText());

    CommandLine command;
    if (parser.isSet(options.help)) {
        command.action = CommandLine::Action::Help;
        return command;
    }
    if (parser.isSet(options.version)) {
        command.action = CommandLine::Action::Version;
        return command;
    }
    const bool looksUp = parser.isSet(options.lookup) || parser.isSet(options.suggest);
    if (parser.isSet(options.selection))
        return selectionRequest(parser, options);
    if (parser.isSet(options.exporting))
        return exportRequest(parser, options);
    if (parser.isSet(options.to) || parser.isSet(options.name))
        return refuse(QStringLiteral("--to and --name go with --export."));
    if (parser.isSet(options.import) && looksUp)
        return refuse(QStringLiteral("--import goes without --lookup and --suggest."));
    if (parser.isSet(options.import) && (parser.isSet(options.direction) || parser.isSet(options.dictionary)))
        return refuse(QString::fromLatin1(Misplaced));
    if (parser.isSet(options.import))
        return importRequest(parser, options);
    if (parser.isSet(options.into) || parser.isSet(options.reverse))
        return refuse(QStringLiteral("--into and --reverse go with --import."));
    if (looksUp)
        return lookupRequest(parser, options);
    if (parser.isSet(options.direction) || parser.isSet(options.dictionary))
        return refuse(QString::fromLatin1(Misplaced));
    const QStringList words = parser.positionalArguments();
    if (words.size() > 1)
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(words[1]));
    // A selection passed in whole may span lines.
    command.word = words.value(0).simplified();
    return command;
}

QString CommandLineHelp()
{
    const Options options;
    QCommandLineParser parser;
    describe(parser, options);
    // The parser's own usage line cannot show the three ways to start.
    const QString described = parser.helpText();
    return QString::fromLatin1(Synopsis) + described.mid(described.indexOf(u'\n') + 1);
}
