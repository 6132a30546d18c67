// Orvane: design of the mechanical systems of buildings.
#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setOrganizationName("Orvane");

    QMainWindow frame;
    frame.setWindowTitle("Orvane");
    frame.resize(1200, 800);
    frame.show();

    // "--quit-after-show" (or ORVANE_QUIT_AFTER_SHOW=1 in the environment)
    // leaves the event loop as soon as the main window has been shown: the
    // smoke test of the program starts it that way, headless, and expects
    // exit code 0.
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-show"))
        || qEnvironmentVariableIntValue("ORVANE_QUIT_AFTER_SHOW") == 1)
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
