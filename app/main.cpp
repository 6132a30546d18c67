// Orvane: design of the mechanical systems of buildings.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setOrganizationName("Orvane");

    QMainWindow frame;
    frame.setWindowTitle("Orvane");
    frame.resize(1200, 800);
    frame.show();
    return app.exec();
}
