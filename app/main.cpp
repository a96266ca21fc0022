#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kavolta System"));
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Kavolta System"));
    frame.showMaximized();
    return QApplication::exec();
}
