#include "platform/qt/QtPrompt.h"
#include "platform/qt/QtSettingsStore.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

namespace {

QApplication& App()
{
    static int argc = 1;
    static char name[] = "test_platform_qt";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        app = new QApplication(argc, argv);
    return *app;
}

// Presses a button of the box that is about to open, once it is shown.
void PressWhenShown(QMessageBox::StandardButton button, QString* seenText, QStringList* seenButtons)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        *seenText = box->text();
        for (QAbstractButton* b : box->buttons())
            seenButtons->append(b->text());
        box->button(button)->click();
    });
}

TEST(QtPrompt, ButtonsMapToAnswers)
{
    App();
    CQtPromptService service(nullptr, "Orvane");
    struct Case { UINT type; QMessageBox::StandardButton press; int answer; int buttons; } cases[] = {
        {MB_OK | MB_ICONERROR, QMessageBox::Ok, IDOK, 1},
        {MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL, 2},
        {MB_YESNO | MB_ICONQUESTION, QMessageBox::Yes, IDYES, 2},
        {MB_YESNOCANCEL, QMessageBox::No, IDNO, 3},
    };
    for (const auto& c : cases) {
        QString text;
        QStringList buttons;
        PressWhenShown(c.press, &text, &buttons);
        EXPECT_EQ(service.MessageBox("Backup files found.\n\u00e9", CString(), c.type), c.answer);
        EXPECT_EQ(text, QString::fromUtf8("Backup files found.\n\u00e9"));
        EXPECT_EQ(buttons.size(), c.buttons);
    }
}

TEST(QtSettingsStore, TypedValuesSurviveReopening)
{
    App();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("settings.ini");
    {
        CQtSettingsStore store(path);
        store.WriteInt("Backup", "Time", 15);
        store.WriteString("Options", "Column Widths", "10,20,30");
        store.WriteString("Options", "Empty", "");
        store.WriteString("Options", "Name", "\xC3\x89tage");
        store.WriteBinary("Options", "Layout", {0, 1, 255});
        store.Sync();
    }
    CQtSettingsStore store(path);
    int i = 0;
    CString s;
    std::vector<BYTE> b;
    EXPECT_TRUE(store.GetInt("Backup", "Time", i));
    EXPECT_EQ(i, 15);
    EXPECT_TRUE(store.GetString("Options", "Column Widths", s));
    EXPECT_EQ(s, "10,20,30");
    EXPECT_TRUE(store.GetString("Options", "Empty", s));
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_FALSE(store.GetString("Options", "Missing", s));
    EXPECT_TRUE(store.GetString("Options", "Name", s));
    EXPECT_EQ(s, "\xC3\x89tage");
    EXPECT_TRUE(store.GetBinary("Options", "Layout", b));
    EXPECT_EQ(b, (std::vector<BYTE>{0, 1, 255}));
    EXPECT_FALSE(store.GetInt("Options", "Column Widths", i));
    EXPECT_EQ(store.GetEntries("Options"), (std::vector<CString>{"Column Widths", "Empty", "Layout", "Name"}));
    store.DeleteSection("Options");
    EXPECT_FALSE(store.HasEntry("Options", "Name"));
    EXPECT_TRUE(store.HasEntry("Backup", "Time"));
}

}  // namespace
