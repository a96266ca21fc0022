// kavolta-setup: creates a Kavolta database and its first Supervisor.
#include "db/ConnectionSettings.h"
#include "db/DbError.h"
#include "schema/DatabaseSetup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <cstdio>

namespace {

constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

int usage(QCommandLineParser& parser, const QString& problem) {
    QTextStream err(stderr);
    err << "kavolta-setup: " << problem << "\n\n" << parser.helpText();
    return ExitUsage;
}

QString readLine(QTextStream& in) {
    QString line = in.readLine();
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

int create(QCommandLineParser& parser) {
    if (!parser.isSet("admin"))
        return usage(parser, QStringLiteral("create needs --admin NAME."));
    if (!parser.isSet("password-stdin"))
        return usage(parser, QStringLiteral("create needs --password-stdin (the first user's "
                                            "password on the first line of standard input)."));
    DatabaseSetup::Options options;
    options.adminName = parser.value("admin");
    if (parser.isSet("database")) {
        options.database = parser.value("database");
    } else {
        ConnectionSettings::writeDefaults();
        options.database = ConnectionSettings::load().databaseString();
    }
    if (parser.isSet("user"))
        options.serverUser = parser.value("user");

    QTextStream in(stdin);
    options.adminPassword = readLine(in);
    if (!isEmbeddedDatabase(options.database))
        options.serverPassword = readLine(in);

    if (isEmbeddedDatabase(options.database))
        QDir().mkpath(QFileInfo(options.database).absolutePath());
    try {
        DatabaseSetup::create(options);
    } catch (const DbError& error) {
        QTextStream(stderr) << "kavolta-setup: " << error.description() << "\n";
        return ExitFailed;
    }
    QTextStream(stdout) << "Created " << options.database << " with the Supervisor \""
                        << options.adminName.toLower() << "\".\n";
    return ExitOk;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kavolta-setup"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Creates a Kavolta database.\n"
                       "  create  creates the database, its tables and the first Supervisor\n"
                       "  where   prints the database the configured data source names"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create or where"));
    parser.addOption({QStringLiteral("database"),
                      QStringLiteral("Database: a file path, or host:path on a Firebird server "
                                     "(default: the configured data source)."),
                      QStringLiteral("DB")});
    parser.addOption({QStringLiteral("user"),
                      QStringLiteral("The Firebird server account (default SYSDBA); its password "
                                     "is the second line of standard input."),
                      QStringLiteral("USER")});
    parser.addOption({QStringLiteral("admin"), QStringLiteral("Name of the first Supervisor."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("password-stdin"),
                      QStringLiteral("Read the Supervisor's password from standard input.")});
    if (!parser.parse(app.arguments()))
        return usage(parser, parser.errorText());
    if (parser.isSet("help")) {
        QTextStream(stdout) << parser.helpText();
        return ExitOk;
    }
    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    if (arguments.size() != 1)
        return usage(parser, QStringLiteral("name one command."));
    if (command == QLatin1String("where")) {
        ConnectionSettings::writeDefaults();
        QTextStream(stdout) << ConnectionSettings::load().databaseString() << "\n";
        return ExitOk;
    }
    if (command == QLatin1String("create"))
        return create(parser);
    return usage(parser, QStringLiteral("unknown command \"%1\".").arg(command));
}
