// Creates the template database that every test case copies.
#include "db/DbError.h"
#include "tests/support/TestDatabase.h"

#include <QCoreApplication>
#include <QTextStream>

// Exits with 2 for a wrong argument count, 1 when the setup throws a DbError and 0 once the
// template is created.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: kavolta-make-template PATH\n";
        return 2;
    }
    try {
        TestDatabase::createTemplate(QString::fromLocal8Bit(argv[1]));
    } catch (const DbError& error) {
        QTextStream(stderr) << error.description() << "\n";
        return 1;
    }
    return 0;
}
