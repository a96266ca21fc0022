// kavolta-setup: creates a Kavolta database and its first Supervisor, and mends the accounts of
// an existing one.
#include "db/ConnectionSettings.h"
#include "db/DbError.h"
#include "schema/DatabaseSetup.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMap>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

// Exit codes: 0 on success, 1 when a command fails with a DbError, 2 for a bad command line.
constexpr int ExitOk = 0;
constexpr int ExitFailed = 1;
constexpr int ExitUsage = 2;

// Writes the problem and then the whole help text to standard error, and returns the usage code so
// callers can return it directly.
int usage(QCommandLineParser& parser, const QString& problem) {
    QTextStream err(stderr);
    err << "kavolta-setup: " << problem << "\n\n" << parser.helpText();
    return ExitUsage;
}

// A trailing carriage return is dropped, so input with Windows line ends does not carry it into a
// password.
QString readLine(QTextStream& in) {
    QString line = in.readLine();
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

// A command that acts on one account: the option that names it, what it does, what it says.
struct AccountCommand {
    // The option name without dashes: admin for create, account for the other two.
    QString nameOption;
    std::function<void(const DatabaseSetup::Options&)> run;
    QString done; // %1 the database, %2 the account
};

int runAccountCommand(QCommandLineParser& parser, const QString& command,
                      const AccountCommand& account) {
    // Both options are checked before any input is read or any database touched; a missing one
    // ends with exit code 2.
    if (!parser.isSet(account.nameOption))
        return usage(parser,
                     QStringLiteral("%1 needs --%2 NAME.").arg(command, account.nameOption));
    if (!parser.isSet("password-stdin"))
        return usage(parser, QStringLiteral("%1 needs --password-stdin (the user's password on "
                                            "the first line of standard input).")
                                 .arg(command));
    DatabaseSetup::Options options;
    options.adminName = parser.value(account.nameOption);
    // Without --database, the default connection settings are written first and the configured
    // data source is used.
    if (parser.isSet("database")) {
        options.database = parser.value("database");
    } else {
        ConnectionSettings::writeDefaults();
        options.database = ConnectionSettings::load().databaseString();
    }
    if (parser.isSet("user"))
        options.serverUser = parser.value("user");

    QTextStream in(stdin);
    // Line one of standard input is the account's password. Line two, the server password, is read
    // only for a server database; for an embedded one it stays empty.
    options.adminPassword = readLine(in);
    if (!isEmbeddedDatabase(options.database))
        options.serverPassword = readLine(in);

    try {
        // Only DbError is caught: its description goes to standard error and the exit code is 1.
        account.run(options);
    } catch (const DbError& error) {
        QTextStream(stderr) << "kavolta-setup: " << error.description() << "\n";
        return ExitFailed;
    }
    // The name is printed lowered, as it was stored, so --account Admin prints "admin".
    QTextStream(stdout) << account.done.arg(options.database, options.adminName.toLower()) << "\n";
    return ExitOk;
}

const QMap<QString, AccountCommand>& accountCommands() {
    // Maps each command word to its name option, its function and its success message; where is
    // handled apart in main.
    static const QMap<QString, AccountCommand> commands{
        {QStringLiteral("create"),
         {QStringLiteral("admin"), DatabaseSetup::create,
          QStringLiteral("Created %1 with the Supervisor \"%2\".")}},
        {QStringLiteral("set-password"),
         {QStringLiteral("account"), DatabaseSetup::setPassword,
          QStringLiteral("Set a new password in %1 for \"%2\".")}},
        {QStringLiteral("add-supervisor"),
         {QStringLiteral("account"), DatabaseSetup::addSupervisor,
          QStringLiteral("Added the active Supervisor \"%2\" to %1.")}},
    };
    return commands;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kavolta-setup"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Creates a Kavolta database and mends its accounts.\n"
                       "  create          creates the database, its tables and the first "
                       "Supervisor (--admin)\n"
                       "  set-password    sets a new password for an account (--account)\n"
                       "  add-supervisor  adds an active Supervisor (--account)\n"
                       "  where           prints the database the configured data source names\n"
                       "User names have at most 10 characters and are stored in lower case."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("create, set-password, add-supervisor or where"));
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
    parser.addOption({QStringLiteral("account"),
                      QStringLiteral("Name of the account to set a password for or to add."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("password-stdin"),
                      QStringLiteral("Read the user's password from standard input.")});
    // A parse error, such as an unknown option, is reported with the help and exit code 2.
    if (!parser.parse(app.arguments()))
        return usage(parser, parser.errorText());
    if (parser.isSet("help")) {
        QTextStream(stdout) << parser.helpText();
        return ExitOk;
    }
    const QStringList arguments = parser.positionalArguments();
    const QString command = arguments.value(0);
    // Exactly one positional argument is accepted; none or several end with exit code 2.
    if (arguments.size() != 1)
        return usage(parser, QStringLiteral("name one command."));
    // where ignores the other options and prints the database of the configured data source, after
    // writing the default settings.
    if (command == QLatin1String("where")) {
        ConnectionSettings::writeDefaults();
        QTextStream(stdout) << ConnectionSettings::load().databaseString() << "\n";
        return ExitOk;
    }
    // Any word that is neither where nor one of the three account commands ends with exit code 2.
    if (accountCommands().contains(command))
        return runAccountCommand(parser, command, accountCommands().value(command));
    return usage(parser, QStringLiteral("unknown command \"%1\".").arg(command));
}
