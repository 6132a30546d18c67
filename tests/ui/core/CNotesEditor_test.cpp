#include "ui/framework/core/CNotesEditor.h"

#include <gtest/gtest.h>

namespace {

// A pump prints in E, D, B, L, C, S and 7; a valve only in E and B.
constexpr DWORD PumpDocuments = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x100 | 0x200;
constexpr DWORD ValveDocuments = 0x1 | 0x8;

class NotesEditor : public ::testing::Test {
protected:
    void TearDown() override
    {
        m_PumpNotes.DeleteAll();
        m_ValveNotes.DeleteAll();
    }
    void Load()
    {
        m_Editor.LoadObjects({{"P-1", PumpDocuments, &m_PumpNotes}, {"V-1", ValveDocuments, &m_ValveNotes}});
    }
    CNoteArray m_PumpNotes, m_ValveNotes;
    CNotesEditor m_Editor;
};

TEST_F(NotesEditor, NewNotesShowTheLettersTheirOwnerMayUse)
{
    Load();
    m_Editor.Create();
    ASSERT_EQ(m_Editor.GetCount(), 2);
    EXPECT_EQ(m_Editor.GetSelection().size(), 2u);
    // Pump: E D B L C S 7 allowed (P never), the new note is on E D B L S 7.
    EXPECT_EQ(m_Editor.GetCoordinationText(0), "EDBL-S7");
    EXPECT_EQ(m_Editor.GetCoordinationText(1), "EB");
    EXPECT_EQ(m_Editor.GetRowText(0, 0), "NEEDS TEXT");
    EXPECT_EQ(m_Editor.GetRowText(1, 3), "V-1");
    EXPECT_TRUE(m_Editor.ShowsIdentification());
}

TEST_F(NotesEditor, DifferingTextsAreMixedAndTypingReplacesBoth)
{
    m_PumpNotes.Add(new CNote("Check seal", 0x1));
    m_ValveNotes.Add(new CNote("Tag valve", 0x1));
    Load();
    m_Editor.Select({0, 1});
    EXPECT_TRUE(m_Editor.IsMixed(CNotesEditor::IdText));
    EXPECT_FALSE(m_Editor.IsMixed(CNotesEditor::FlagId(0)));
    m_Editor.SetText("Coordinate with electrical");
    EXPECT_FALSE(m_Editor.IsMixed(CNotesEditor::IdText));

    CNoteArray pump, valve;
    m_Editor.WriteBack(0, pump);
    m_Editor.WriteBack(1, valve);
    ASSERT_EQ(pump.GetSize(), 1);
    EXPECT_EQ(pump[0]->GetText(), "Coordinate with electrical");
    EXPECT_EQ(valve[0]->GetText(), "Coordinate with electrical");
    // The objects themselves only change by the write-back.
    EXPECT_EQ(m_PumpNotes[0]->GetText(), "Check seal");
    pump.DeleteAll();
    valve.DeleteAll();
}

TEST_F(NotesEditor, CheckingADocumentOnlyWhereTheOwnerAllowsIt)
{
    m_PumpNotes.Add(new CNote("a", 0x1));
    m_ValveNotes.Add(new CNote("b", 0x1));
    Load();
    m_Editor.Select({0, 1});
    m_Editor.SetDocument(5, 1);  // controls schedule: the pump only
    EXPECT_EQ(m_Editor.GetEntry(0).m_pNote->GetDocumentFlags(), DWORD(0x21));
    EXPECT_EQ(m_Editor.GetEntry(1).m_pNote->GetDocumentFlags(), DWORD(0x1));

    const std::vector<CNotesEditor::CCheck> checks = m_Editor.GetChecks(true);
    auto find = [&](int bit) {
        for (const auto& c : checks)
            if (c.m_nBit == bit)
                return c;
        return CNotesEditor::CCheck{-1, -1, false};
    };
    EXPECT_EQ(find(0).m_nState, 1);
    EXPECT_EQ(find(5).m_nState, 1);
    EXPECT_EQ(find(2).m_nBit, -1);  // the packaged schedule is never offered
    EXPECT_TRUE(find(5).m_bEnabled);
}

TEST_F(NotesEditor, OpenNeedsOneLink)
{
    CNote* a = new CNote("a", 0x1);
    a->SetLinkedFile("/docs/pump.pdf");
    CNote* b = new CNote("b", 0x1);
    b->SetLinkedFile("/docs/valve.pdf");
    m_PumpNotes.Add(a);
    m_PumpNotes.Add(b);
    m_Editor.LoadObjects({{"P-1", PumpDocuments, &m_PumpNotes}});
    EXPECT_FALSE(m_Editor.ShowsIdentification());
    EXPECT_EQ(m_Editor.GetRowText(0, 1), "pump.pdf");
    m_Editor.Select({0});
    EXPECT_TRUE(m_Editor.CanOpen());
    m_Editor.Select({0, 1});
    EXPECT_FALSE(m_Editor.CanOpen());
    m_Editor.Select({});
    EXPECT_FALSE(m_Editor.CanOpen());
    EXPECT_FALSE(m_Editor.CanEditTexts(true));
}

TEST_F(NotesEditor, DeletingEveryNoteLeavesBothObjectsWithout)
{
    m_PumpNotes.Add(new CNote("a", 0x1));
    m_ValveNotes.Add(new CNote("b", 0x1));
    Load();
    m_Editor.Select({0, 1});
    m_Editor.Delete();
    EXPECT_EQ(m_Editor.GetCount(), 0);
    m_Editor.WriteBack(0, m_PumpNotes);
    m_Editor.WriteBack(1, m_ValveNotes);
    EXPECT_EQ(m_PumpNotes.GetSize(), 0);
    EXPECT_EQ(m_ValveNotes.GetSize(), 0);
}

TEST_F(NotesEditor, ProjectNotesAreEditedInPlace)
{
    CNoteArray project;
    project.Add(new CNote("Existing", 0x1));
    CNotesEditor editor;
    editor.LoadProject(project, 0x3FF);
    editor.Create();
    ASSERT_EQ(project.GetSize(), 2);
    editor.SetText("Added");
    EXPECT_EQ(project[1]->GetText(), "Added");
    editor.Select({0});
    editor.Delete();
    ASSERT_EQ(project.GetSize(), 1);
    EXPECT_EQ(project[0]->GetText(), "Added");
    project.DeleteAll();
}

TEST_F(NotesEditor, SortByColumnThenTheOthers)
{
    m_PumpNotes.Add(new CNote("b", 0x1));
    m_PumpNotes.Add(new CNote("a", 0x2));
    m_PumpNotes.Add(new CNote("a", 0x1));
    m_Editor.LoadObjects({{"P-1", PumpDocuments, &m_PumpNotes}});
    EXPECT_EQ(m_Editor.GetSortedOrder(), (std::vector<int>{2, 1, 0}));
    m_Editor.SetSortColumn(2);
    EXPECT_EQ(m_Editor.GetSortedOrder(), (std::vector<int>{2, 0, 1}));
}

}  // namespace
