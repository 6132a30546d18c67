// Orvane: design of the mechanical systems of buildings.
#include "app/CMainFrame.h"
#include "app/COrvaneApp.h"
#include "app/COrvaneDocManager.h"
#include "app/CPopplerPDFRenderer.h"
#include "app/CSingleInstance.h"

#include "platform/Prompt.h"
#include "platform/Settings.h"
#include "platform/qt/CQtDC.h"
#include "platform/qt/QtPrompt.h"
#include "platform/qt/QtSettingsStore.h"

#include <QApplication>
#include <QTimer>

#include <optional>

int main(int argc, char* argv[])
{
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(COrvaneApp::kAppName);
    QApplication::setOrganizationName(COrvaneApp::kCompanyKey);

    // The model asks its questions, keeps its settings and measures its texts
    // through these services; the program gives them their Qt forms before
    // anything of the model runs.
    CQtPromptService prompts;
    CQtSettingsStore settings(QString::fromUtf8(COrvaneApp::kCompanyKey), QString::fromUtf8(COrvaneApp::kAppName));
    ISettingsStore* previousSettings = SetSettingsStore(&settings);
    CQtDC::InstallDisplayIC();
    CPopplerPDFRenderer::Install();

    // "--quit-after-show" (or ORVANE_QUIT_AFTER_SHOW=1 in the environment)
    // leaves the event loop as soon as the main window has been shown: the
    // smoke test of the program starts it that way, headless, and expects
    // exit code 0.
    const bool quitAfterShow = QApplication::arguments().contains(QStringLiteral("--quit-after-show"))
                               || qEnvironmentVariableIntValue("ORVANE_QUIT_AFTER_SHOW") == 1;
    QStringList arguments = QApplication::arguments();
    if (quitAfterShow)
        arguments << QStringLiteral("--nosplash");
    // A run that quits by itself has no one to answer a message box: its
    // messages go to the standard error stream and questions take their safe
    // answer.
    std::optional<CPromptServiceScope> promptScope;
    if (!quitAfterShow)
        promptScope.emplace(&prompts);

    // One running program per user: a later start hands its files to the
    // running one and ends. The smoke run keeps to itself.
    CSingleInstance instance;
    if (!quitAfterShow && !arguments.contains(QStringLiteral("--screenshot"))) {
        const QString server = CSingleInstance::DefaultServerPath(QStringLiteral("%1-%2").arg(
            QString::fromUtf8(COrvaneApp::kAppName), QStringLiteral(ORVANE_VERSION_TEXT)));
        if (!instance.Create(server, arguments)) {
            if (instance.GetError().isEmpty())
                return 0;
            qWarning("%s", qPrintable(instance.GetError()));
            return 1;
        }
    }

    int rc = 1;
    {
        COrvaneApp app;
        COrvaneDocManager::Install(app.GetDocManager());
        if (app.InitInstance(arguments, DefaultAppEnvironment())) {
            prompts.SetParent(app.GetMainFrame());
            if (quitAfterShow)
                QTimer::singleShot(0, &qapp, &QApplication::quit);
            // "--screenshot <file>" saves a picture of the main window once it
            // has settled and quits: for the documentation and for checking a
            // build on a machine without a screen.
            const int shot = arguments.indexOf(QStringLiteral("--screenshot"));
            if (shot >= 0 && shot + 1 < arguments.size()) {
                const QString file = arguments[shot + 1];
                QTimer::singleShot(1500, &qapp, [&app, &qapp, file] {
                    app.GetMainFrame()->grab().save(file);
                    qapp.quit();
                });
            }
            rc = qapp.exec();
            app.ExitInstance();
        }
        prompts.SetParent(nullptr);
    }
    settings.Sync();
    SetSettingsStore(previousSettings);
    return rc;
}
