#include "ui/framework/core/CNotesEditor.h"

#include "platform/StringHelpers.h"
#include "reports/CCoordinationExportTypeFormatEntry.h"

#include <algorithm>

namespace {

CString FileNamePart(const CString& link)
{
    const std::string s = link.str();
    const size_t slash = s.find_last_of("/\\");
    return CString(slash == std::string::npos ? s.c_str() : s.c_str() + slash + 1);
}

}  // namespace

void CNotesEditor::ClearEntries()
{
    m_Entries.clear();
    m_Selection.clear();
    m_OwnedNotes.clear();
    m_Lists.ClearMixed();
    m_Lists.ClearChanged();
}

void CNotesEditor::LoadObjects(const std::vector<COwner>& owners)
{
    ClearEntries();
    m_pProjectNotes = nullptr;
    m_Owners = owners;
    for (size_t o = 0; o < m_Owners.size(); ++o) {
        const CNoteArray* notes = m_Owners[o].m_pNotes;
        for (INT_PTR i = 0; notes && i < notes->GetSize(); ++i) {
            const CNote* source = notes->GetAt(i);
            if (!source)
                continue;
            m_OwnedNotes.push_back(std::make_unique<CNote>(*source));
            m_Entries.push_back({m_OwnedNotes.back().get(), static_cast<int>(o),
                                 m_Owners[o].m_dwAvailable & ~PackagedSchedule});
        }
    }
    Select({});
}

void CNotesEditor::LoadProject(CNoteArray& notes, DWORD offeredDocuments)
{
    ClearEntries();
    m_Owners.clear();
    m_pProjectNotes = &notes;
    m_dwOffered = offeredDocuments;
    for (INT_PTR i = 0; i < notes.GetSize(); ++i)
        if (CNote* note = notes.GetAt(i))
            m_Entries.push_back({note, -1, offeredDocuments & ~PackagedSchedule});
    Select({});
}

CString CNotesEditor::GetCoordinationText(int entry) const
{
    const CEntry& e = GetEntry(entry);
    CString out;
    for (int j = 0; j < DocumentBits; ++j) {
        const DWORD bit = DWORD(1) << j;
        if (e.m_dwAllowed & bit)
            out += (e.m_pNote->GetDocumentFlags() & bit) ? GetDocumentFlagLetter(bit) : '-';
    }
    return out;
}

CString CNotesEditor::GetRowText(int entry, int column) const
{
    const CEntry& e = GetEntry(entry);
    switch (column) {
    case 0: return e.m_pNote->GetText().IsEmpty() ? CString("NEEDS TEXT") : e.m_pNote->GetText();
    case 1: return FileNamePart(e.m_pNote->GetLinkedFile());
    case 2: return GetCoordinationText(entry);
    case 3:
        return e.m_nOwner >= 0 && e.m_nOwner < static_cast<int>(m_Owners.size())
            ? m_Owners[static_cast<size_t>(e.m_nOwner)].m_strIdentification
            : CString();
    default: return CString();
    }
}

void CNotesEditor::Select(const std::vector<int>& entries)
{
    m_Selection.clear();
    for (int i : entries)
        if (i >= 0 && i < GetCount() && std::find(m_Selection.begin(), m_Selection.end(), i) == m_Selection.end())
            m_Selection.push_back(i);

    m_Lists.ClearControlMixed(-1, IdText, 0);
    m_Lists.ClearControlMixed(-1, IdLink, 0);
    for (int j = 0; j < DocumentBits; ++j) {
        m_Lists.ClearControlMixed(-1, FlagId(j), 0);
        m_Lists.ClearControlMixed(-1, AllowedId(j), 0);
    }
    m_Buffer = CNote(CString(), EmptyBufferFlags);
    m_dwBufferAllowed = 0;
    if (m_Selection.empty())
        return;

    const CEntry& first = GetEntry(m_Selection.front());
    m_Buffer = *first.m_pNote;
    m_dwBufferAllowed = first.m_dwAllowed;
    for (int i : m_Selection) {
        const CEntry& e = GetEntry(i);
        if (e.m_pNote->GetText() != m_Buffer.GetText())
            m_Lists.SetControlMixed(-1, IdText, 0);
        if (e.m_pNote->GetLinkedFile() != m_Buffer.GetLinkedFile())
            m_Lists.SetControlMixed(-1, IdLink, 0);
        for (int j = 0; j < DocumentBits; ++j) {
            const DWORD bit = DWORD(1) << j;
            if ((e.m_pNote->GetDocumentFlags() & bit) != (m_Buffer.GetDocumentFlags() & bit))
                m_Lists.SetControlMixed(-1, FlagId(j), 0);
            if ((e.m_dwAllowed & bit) != (m_dwBufferAllowed & bit))
                m_Lists.SetControlMixed(-1, AllowedId(j), 0);
        }
    }
}

void CNotesEditor::SetText(const CString& text)
{
    m_Buffer.SetText(text);
    for (int i : m_Selection)
        GetEntry(i).m_pNote->SetText(text);
    if (!m_Selection.empty())
        m_Lists.ClearControlMixed(-1, IdText, 0);
}

void CNotesEditor::SetLink(const CString& link)
{
    m_Buffer.SetLinkedFile(link);
    for (int i : m_Selection)
        GetEntry(i).m_pNote->SetLinkedFile(link);
    if (!m_Selection.empty())
        m_Lists.ClearControlMixed(-1, IdLink, 0);
}

void CNotesEditor::SetDocument(int j, int state)
{
    if (j < 0 || j >= DocumentBits)
        return;
    const DWORD bit = DWORD(1) << j;
    if (state == 2) {
        // Back to "as they were": the notes keep their own flags.
        if (!IsMixed(FlagId(j)))
            m_Lists.SetControlMixed(-1, FlagId(j), 0);
        return;
    }
    bool changed = false;
    for (int i : m_Selection) {
        const CEntry& e = GetEntry(i);
        // Only where the owner can print the document at all.
        if (!(e.m_dwAllowed & bit))
            continue;
        const DWORD flags = e.m_pNote->GetDocumentFlags();
        const DWORD wanted = state == 1 ? (flags | bit) : (flags & ~bit);
        if (wanted != flags) {
            e.m_pNote->SetDocumentFlags(wanted);
            changed = true;
        }
    }
    m_Buffer.SetDocumentFlags(state == 1 ? (m_Buffer.GetDocumentFlags() | bit) : (m_Buffer.GetDocumentFlags() & ~bit));
    if (changed || !m_Selection.empty())
        m_Lists.ClearControlMixed(-1, FlagId(j), 0);
}

std::vector<CNotesEditor::CCheck> CNotesEditor::GetChecks(bool editable) const
{
    std::vector<CCheck> checks;
    for (int j = 0; j < DocumentBits; ++j) {
        const DWORD bit = DWORD(1) << j;
        const CEntry* first = nullptr;
        for (int i : m_Selection)
            if (GetEntry(i).m_dwAllowed & bit) {
                first = &GetEntry(i);
                break;
            }
        if (!first)
            continue;
        CCheck c;
        c.m_nBit = j;
        c.m_nState = IsMixed(FlagId(j)) ? 2 : ((first->m_pNote->GetDocumentFlags() & bit) ? 1 : 0);
        c.m_bEnabled = editable && ((m_dwBufferAllowed & bit) || IsMixed(AllowedId(j)));
        checks.push_back(c);
    }
    return checks;
}

CNote* CNotesEditor::NewNote()
{
    if (m_pProjectNotes) {
        auto* note = new CNote(CString(), NewNoteFlags);
        m_pProjectNotes->Add(note);
        return note;
    }
    m_OwnedNotes.push_back(std::make_unique<CNote>(CString(), NewNoteFlags));
    return m_OwnedNotes.back().get();
}

void CNotesEditor::Create()
{
    std::vector<int> created;
    if (m_pProjectNotes) {
        m_Entries.push_back({NewNote(), -1, m_dwOffered & ~PackagedSchedule});
        created.push_back(GetCount() - 1);
    } else {
        for (size_t o = 0; o < m_Owners.size(); ++o) {
            m_Entries.push_back({NewNote(), static_cast<int>(o), m_Owners[o].m_dwAvailable & ~PackagedSchedule});
            created.push_back(GetCount() - 1);
        }
    }
    Select(created);
}

void CNotesEditor::Delete()
{
    std::vector<int> doomed = m_Selection;
    std::sort(doomed.rbegin(), doomed.rend());
    for (int i : doomed) {
        CNote* note = m_Entries[static_cast<size_t>(i)].m_pNote;
        if (m_pProjectNotes) {
            for (INT_PTR k = 0; k < m_pProjectNotes->GetSize(); ++k) {
                if (m_pProjectNotes->GetAt(k) == note) {
                    m_pProjectNotes->RemoveAt(k);
                    delete note;
                    break;
                }
            }
        } else {
            auto it = std::find_if(m_OwnedNotes.begin(), m_OwnedNotes.end(),
                                   [note](const std::unique_ptr<CNote>& n) { return n.get() == note; });
            if (it != m_OwnedNotes.end())
                m_OwnedNotes.erase(it);
        }
        m_Entries.erase(m_Entries.begin() + i);
    }
    Select({});
}

int CNotesEditor::CompareColumn(const CEntry& a, const CEntry& b, int column) const
{
    switch (column) {
    case 0: return a.m_pNote->GetText().Compare(b.m_pNote->GetText());
    case 1: return a.m_pNote->GetLinkedFile().Compare(b.m_pNote->GetLinkedFile());
    case 2:
        for (int j = 0; j < DocumentBits; ++j) {
            const DWORD bit = DWORD(1) << j;
            const bool ha = a.m_pNote->GetDocumentFlags() & bit, hb = b.m_pNote->GetDocumentFlags() & bit;
            if (ha != hb)
                return ha ? -1 : 1;  // the note that has the first differing document first
        }
        return 0;
    case 3: {
        auto id = [this](const CEntry& e) {
            return e.m_nOwner >= 0 ? m_Owners[static_cast<size_t>(e.m_nOwner)].m_strIdentification : CString();
        };
        return CompareNatural(id(a), id(b));
    }
    default: return 0;
    }
}

std::vector<int> CNotesEditor::GetSortedOrder() const
{
    std::vector<int> order(m_Entries.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    const int columns = ShowsIdentification() ? 4 : 3;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const CEntry& a = GetEntry(x);
        const CEntry& b = GetEntry(y);
        int r = CompareColumn(a, b, m_nSortColumn);
        for (int c = 0; r == 0 && c < columns; ++c)
            if (c != m_nSortColumn)
                r = CompareColumn(a, b, c);
        return r < 0;
    });
    return order;
}

void CNotesEditor::WriteBack(int owner, CNoteArray& target) const
{
    target.DeleteAll();
    for (const CEntry& e : m_Entries)
        if (e.m_nOwner == owner)
            target.Add(new CNote(*e.m_pNote));
}
