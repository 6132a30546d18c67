// Orvane: design of the mechanical systems of buildings.
#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "platform/qt/CQtDC.h"
#include "platform/qt/QtPrompt.h"
#include "platform/qt/QtSettingsStore.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvane");
    QApplication::setOrganizationName("Orvane");

    // The model asks its questions, keeps its settings and measures its texts
    // through these services; the program gives them their Qt forms before
    // anything of the model runs.
    CQtPromptService prompts;
    CPromptServiceScope promptScope(&prompts);
    CQtSettingsStore settings(QStringLiteral("Orvane"), QStringLiteral("Orvane"));
    ISettingsStore* previousSettings = SetSettingsStore(&settings);
    CQtDC::InstallDisplayIC();

    QMainWindow frame;
    frame.setWindowTitle("Orvane");
    frame.resize(1200, 800);
    prompts.SetParent(&frame);
    frame.show();

    // "--quit-after-show" (or ORVANE_QUIT_AFTER_SHOW=1 in the environment)
    // leaves the event loop as soon as the main window has been shown: the
    // smoke test of the program starts it that way, headless, and expects
    // exit code 0.
    if (QApplication::arguments().contains(QStringLiteral("--quit-after-show"))
        || qEnvironmentVariableIntValue("ORVANE_QUIT_AFTER_SHOW") == 1)
        QTimer::singleShot(0, &app, &QApplication::quit);
    const int rc = app.exec();
    SetSettingsStore(previousSettings);
    return rc;
}
