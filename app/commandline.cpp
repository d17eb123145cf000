#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

// The first line is what a bad command line has always started with.
const char *const Synopsis = "usage: brenvik-dictionary --import SOURCE... --into FILE [--reverse]\n"
                             "       brenvik-dictionary --help | --version\n"
                             "       brenvik-dictionary\n";

struct Options
{
    QCommandLineOption help {{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")};
    QCommandLineOption version {{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version.")};
    QCommandLineOption import {QStringLiteral("import"),
                               QStringLiteral("Add the head words of each SOURCE that FILE lacks, without a window.")};
    QCommandLineOption into {QStringLiteral("into"),
                             QStringLiteral("The .kvx dictionary the new head words are added to (made if missing)."),
                             QStringLiteral("FILE")};
    QCommandLineOption reverse {QStringLiteral("reverse"), QStringLiteral("Make each translation a head word instead.")};
};

void describe(QCommandLineParser &parser, const Options &options)
{
    parser.setApplicationDescription(QStringLiteral("Without options it opens the dictionary window."));
    parser.addOptions({options.help, options.version, options.import, options.into, options.reverse});
    parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                 QStringLiteral("A dictd .index, a StarDict .ifo, a UTF-8 .tsv or a .kvx file."));
}

std::unexpected<Failure> refuse(const QString &reason)
{
    return FailBadInput(QString(), reason);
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
    if (parser.isSet(options.import))
        return importRequest(parser, options);
    if (parser.isSet(options.into) || parser.isSet(options.reverse))
        return refuse(QStringLiteral("--into and --reverse go with --import."));
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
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
