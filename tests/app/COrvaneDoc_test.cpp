#include "app/COrvaneDoc.h"
#include "app/COrvaneDocManager.h"
#include "app/CProjectFileLock.h"
#include "model/equipment/CEquipment.h"

#include "AppTestSupport.h"

#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Prompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

CString C(const QString& s) { return CString(s.toUtf8().constData()); }

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Documents whose project stores one text in place of its own stored form;
// the prompts are scripted and the Save As dialog answers from a queue.
class OrvaneDoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        ASSERT_TRUE(m_Dir.isValid());
        COrvaneDoc::ResetServices();
        COrvaneDoc::GetServices().onCreated = [this](COrvaneDoc& doc) { UseStandIn(doc, ""); };
        COrvaneDoc::GetServices().promptSaveAs = [this](CString& path) {
            ++m_SaveAsPrompts;
            if (m_SaveAsAnswers.empty())
                return false;
            path = m_SaveAsAnswers.front();
            m_SaveAsAnswers.erase(m_SaveAsAnswers.begin());
            return true;
        };
    }
    void TearDown() override { COrvaneDoc::ResetServices(); }

    std::unique_ptr<COrvaneDoc> MakeDoc(const CString& content = "contents")
    {
        auto doc = std::make_unique<COrvaneDoc>();
        UseStandIn(*doc, content);
        return doc;
    }
    void UseStandIn(COrvaneDoc& doc, const CString& content)
    {
        auto text = std::make_shared<CString>(content);
        m_Texts.push_back(text);
        doc.GetProjectFile().SetContentSerializer([this, text](CArchive& ar, COrvaneFile* file) {
            if (ar.IsStoring()) {
                file->SetVersion(32, 79);
                if (m_FailWhileWriting)
                    throw CArchiveException(CArchiveException::genericException);
                ar << *text;
                CreateOpenPropertiesMarker(file->GetFilePath(), "P-1");  // as equipment does
            } else {
                ar >> *text;
            }
        });
    }
    CString TextOf(const COrvaneDoc& doc) const { return *m_Texts[m_Texts.size() - 1]; }
    CString Path(const char* name) const { return C(m_Dir.path() + QLatin1Char('/') + QLatin1String(name)); }

    QTemporaryDir m_Dir;
    CScriptedPrompt m_Prompt;
    CPromptServiceScope m_Scope{&m_Prompt};
    std::vector<std::shared_ptr<CString>> m_Texts;
    std::vector<CString> m_SaveAsAnswers;
    int m_SaveAsPrompts = 0;
    bool m_FailWhileWriting = false;
};

TEST_F(OrvaneDoc, SavedProjectOpensAgainWithItsShortcutsAndLock)
{
    const CString path = Path("Plant.orp");
    {
        auto doc = MakeDoc("boiler room");
        doc->SetModifiedFlag(true);
        m_SaveAsAnswers.push_back(path);
        ASSERT_TRUE(doc->DoFileSave());  // untitled: asks for a name
        EXPECT_EQ(m_SaveAsPrompts, 1);
        EXPECT_FALSE(doc->IsModified());
        EXPECT_EQ(doc->GetTitle(), "Plant.orp");
        EXPECT_TRUE(QFile::exists(m_Dir.path() + "/Plant(OpenProperties#P-1).ors"));
        EXPECT_TRUE(QFile::exists(CProjectFileLock::LockFileName(path).GetString()));
        ASSERT_TRUE(doc->DoFileSave());  // its own file: no question
        EXPECT_EQ(m_SaveAsPrompts, 1);
    }
    EXPECT_FALSE(QFile::exists(CProjectFileLock::LockFileName(path).GetString()));
    const QByteArray bytes = ReadAll(path.GetString());
    ASSERT_GT(bytes.size(), 19);
    EXPECT_EQ(bytes.left(9), QByteArray("\x41\x4C\x4E\x00\x01\x00\x05\x00\x00", 9));

    auto doc = MakeDoc("");
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_EQ(TextOf(*doc), "boiler room");
    EXPECT_FALSE(doc->IsInUse());
    EXPECT_TRUE(m_Prompt.Texts().empty());
}

TEST_F(OrvaneDoc, ASecondOpenIsInUseAndMustSaveElsewhere)
{
    const CString path = Path("Plant.orp");
    auto first = MakeDoc();
    ASSERT_TRUE(first->OnSaveDocument(path));

    auto second = MakeDoc();
    ASSERT_TRUE(second->OnOpenDocument(path));
    EXPECT_TRUE(second->IsInUse());
    EXPECT_EQ(second->GetTitle(), "Plant.orp (in use)");
    ASSERT_EQ(m_Prompt.Texts().size(), 1u);
    CString inUse;
    inUse.Format(COrvaneDoc::kInUseOnOpen, path.GetString());
    EXPECT_EQ(m_Prompt.Texts()[0], inUse);

    // Save asks for a name; the same name is refused and nothing is written.
    const QByteArray before = ReadAll(path.GetString());
    m_SaveAsAnswers.push_back(path);
    EXPECT_FALSE(second->DoFileSave());
    EXPECT_EQ(m_SaveAsPrompts, 1);
    CString refused;
    refused.Format(COrvaneDoc::kInUseOnSave, path.GetString());
    EXPECT_EQ(m_Prompt.Texts().back(), refused);
    EXPECT_EQ(ReadAll(path.GetString()), before);

    // Another name is fine, and the document lives there afterwards.
    EXPECT_TRUE(second->OnSaveDocument(Path("Plant copy.orp")));
    EXPECT_FALSE(second->IsInUse());
    EXPECT_EQ(second->GetTitle(), "Plant copy.orp");
}

TEST_F(OrvaneDoc, SaveThatFailsMidwayLeavesThePreviousFileByteIdentical)
{
    const CString path = Path("Plant.orp");
    auto doc = MakeDoc("first");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    const QByteArray before = ReadAll(path.GetString());
    doc->SetModifiedFlag(true);
    m_FailWhileWriting = true;
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(m_Prompt.Texts().back(), COrvaneDoc::kFailedToSave);
    EXPECT_EQ(ReadAll(path.GetString()), before);
    EXPECT_TRUE(doc->IsModified());
    // no temporary file is left beside it
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files).size(), 1);
}

struct RefusedOpen {
    const char* name;
    QByteArray bytes;
    const char* message;
};

TEST_F(OrvaneDoc, FilesThatAreNotProjectsDoNotOpen)
{
    const std::vector<RefusedOpen> cases = {
        {"notes.orp", "just some text", COrvaneProjectFile::kNotOrvaneFile},
        {"cut.orp", QByteArray("\x41\x4C\x4E\x00\x01\x00\x05\x00", 8), COrvaneDoc::kUnexpectedFormat},
        {"loads.xml", "<gbXML/>", COrvaneDoc::kUnexpectedFormat},
        {"Plant(OpenProperties P-1).ors", "", COrvaneDoc::kUnexpectedFormat},
    };
    for (const RefusedOpen& c : cases) {
        SCOPED_TRACE(c.name);
        m_Prompt.Clear();
        const CString path = Path(c.name);
        QFile f(path.GetString());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        CShellDocManager docs;
        EXPECT_EQ(COrvaneDocManager::Open(docs, path), nullptr);
        ASSERT_EQ(m_Prompt.Texts().size(), 1u);
        EXPECT_EQ(m_Prompt.Texts()[0], c.message);
        EXPECT_FALSE(QFile::exists(CProjectFileLock::LockFileName(path).GetString()));
    }
    CShellDocManager docs;
    m_Prompt.Clear();
    EXPECT_EQ(COrvaneDocManager::Open(docs, Path("missing.orp")), nullptr);
    CString missing;
    missing.Format(COrvaneDoc::kUnableToOpen, Path("missing.orp").GetString());
    EXPECT_EQ(m_Prompt.Texts(), std::vector<CString>{missing});
}

TEST_F(OrvaneDoc, ShortcutOpensItsProjectAndAsksForTheProperties)
{
    auto saved = MakeDoc();
    ASSERT_TRUE(saved->OnSaveDocument(Path("Plant (new).orp")));
    saved.reset();

    CShellDocManager docs;
    std::unique_ptr<CShellDocument> opened = COrvaneDocManager::Open(docs, Path("Plant (new)(OpenProperties#P-1).ors"));
    ASSERT_NE(opened, nullptr);
    auto* doc = dynamic_cast<COrvaneDoc*>(opened.get());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetPathName(), Path("Plant (new).orp"));
    EXPECT_EQ(doc->GetOpenPropertiesRequest(), "P-1");
}

TEST_F(OrvaneDoc, SaveAfterImportAsksBeforeReplacingAProjectOfTheSameName)
{
    const CString existing = Path("loads.orp");
    {
        auto other = MakeDoc("the user's project");
        ASSERT_TRUE(other->OnSaveDocument(existing));
    }
    const QByteArray before = ReadAll(existing.GetString());
    QFile xml(Path("loads.xml").GetString());
    ASSERT_TRUE(xml.open(QIODevice::WriteOnly));
    xml.write("<loads/>");
    xml.close();
    COrvaneDoc::GetServices().importFile = [](CProject&, const CString&) { return CString(); };

    auto doc = MakeDoc("imported");
    ASSERT_TRUE(doc->OnOpenDocument(Path("loads.xml")));
    EXPECT_EQ(doc->GetPathName(), existing);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_FALSE(doc->DoFileSave());  // the dialog is cancelled
    EXPECT_EQ(m_SaveAsPrompts, 1);
    EXPECT_EQ(ReadAll(existing.GetString()), before);
}

TEST_F(OrvaneDoc, BackupsNeverReplaceACrashedRunsBackup)
{
    const QString folder = m_Dir.path() + QStringLiteral("/Backup/");
    QDir().mkpath(folder);
    auto doc = MakeDoc();
    EXPECT_TRUE(doc->WriteBackup(C(folder)));  // unchanged: nothing written
    EXPECT_TRUE(doc->GetBackupFileName().IsEmpty());

    const QString crashed = folder + QStringLiteral("Backup %1.orp").arg(doc->GetProject()->GetSerial());
    QFile f(crashed);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("left by a crash");
    f.close();

    doc->GetProject()->SetModifiedFlag();
    ASSERT_TRUE(doc->WriteBackup(C(folder)));
    const CString backup = doc->GetBackupFileName();
    EXPECT_NE(QString::fromUtf8(backup.GetString()), crashed);
    EXPECT_EQ(ReadAll(crashed), QByteArray("left by a crash"));
    EXPECT_TRUE(ReadAll(backup.GetString()).startsWith(QByteArray("\x41\x4C\x4E\x00\x01\x00", 6)));
    EXPECT_FALSE(doc->GetProject()->IsChanged());
    // no shortcuts beside a backup
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("*.ors")}, QDir::Files).size(), 0);

    doc.reset();
    EXPECT_FALSE(QFile::exists(backup.GetString()));
    EXPECT_TRUE(QFile::exists(crashed));
}

TEST_F(OrvaneDoc, UndoOfAToggleAndCommandsOfALockedProject)
{
    auto doc = MakeDoc();
    std::vector<int> hints;
    QObject::connect(doc.get(), &COrvaneDoc::updateAllViews, [&hints](int hint) { hints.push_back(hint); });
    CProject* project = doc->GetProject();
    const DWORD before = project->GetFlags();
    ASSERT_TRUE(doc->IsCommandEnabled(COrvaneDoc::ID_EDIT_CONNECTOR_ARROWS));
    doc->OnCommand(COrvaneDoc::ID_EDIT_CONNECTOR_ARROWS);
    EXPECT_NE(project->GetFlags() & ProjectFlag_ShowConnectorArrows, before & ProjectFlag_ShowConnectorArrows);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(doc->IsCommandEnabled(COrvaneDoc::ID_EDIT_UNDO));
    hints.clear();
    doc->OnCommand(COrvaneDoc::ID_EDIT_UNDO);
    EXPECT_EQ(project->GetFlags(), before);
    ASSERT_GE(hints.size(), 2u);
    EXPECT_EQ(hints.front(), COrvaneDoc::kHintBeforeUndo);
    EXPECT_EQ(hints.back(), COrvaneDoc::kHintAll);

    // The twin tee needs one of the two designs; its check mark shows anyway.
    bool checked = true;
    EXPECT_FALSE(doc->IsCommandEnabled(COrvaneDoc::ID_EDIT_TWIN_TEE, &checked));
    EXPECT_EQ(checked, (project->GetFlags() & ProjectFlag_KavoTwinTee) != 0);

    project->SetPreventModification(TRUE);
    EXPECT_FALSE(doc->IsCommandEnabled(COrvaneDoc::ID_EDIT_REDO));
    EXPECT_FALSE(doc->IsCommandEnabled(COrvaneDoc::ID_EDIT_CONNECTOR_ARROWS));
}

TEST_F(OrvaneDoc, ReadOnlyFileOpensReadOnly)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write any file";
    const CString path = Path("Plant.orp");
    {
        auto doc = MakeDoc();
        ASSERT_TRUE(doc->OnSaveDocument(path));
    }
    QFile::setPermissions(path.GetString(), QFileDevice::ReadOwner);
    auto doc = MakeDoc();
    ASSERT_TRUE(doc->OnOpenDocument(path));
    EXPECT_EQ(doc->GetTitle(), "Plant.orp (read-only)");
    EXPECT_FALSE(doc->DoFileSave());
    EXPECT_EQ(m_SaveAsPrompts, 1);
}

TEST(OrvaneDocManager, FiltersPerImportKind)
{
    EXPECT_EQ(COrvaneDocManager::FilterText(0).toStdString(),
              "Orvane Project Files (*.orp);;Orvane Project Shortcut Files (*.ors);;All Files (*)");
    EXPECT_EQ(COrvaneDocManager::FilterText(4).toStdString(), "gbXML Files (*.xml);;All Files (*)");
    EXPECT_STREQ(COrvaneDocManager::GetFilters(1)[0].description, "Calmeris Files (*.rad)");
}

}  // namespace

namespace {

TEST(OrvaneDocProject, NewProjectSavesAndOpensAgain)
{
    EnsureQApplication();
    QTemporaryDir dir;
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    COrvaneDoc::ResetServices();
    const CString path = C(dir.path() + QStringLiteral("/Real.orp"));
    {
        COrvaneDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.GetProject()->SetShowConnectorArrows(TRUE);
        ASSERT_TRUE(doc.OnSaveDocument(path)) << (prompt.Texts().empty() ? "" : prompt.Texts()[0].GetString());
    }
    COrvaneDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path)) << (prompt.Texts().empty() ? "" : prompt.Texts()[0].GetString());
    EXPECT_NE(doc.GetProject()->GetFlags() & ProjectFlag_ShowConnectorArrows, 0u);
    EXPECT_EQ(doc.GetProjectFile().GetLoadedFormat(), COrvaneProjectFile::kFormat);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.GetProject()->CanUndo());
}

}  // namespace
