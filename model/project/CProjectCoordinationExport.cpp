// The coordination files written beside the project file at every save.
//
// Which files an export writes, which of its own earlier files it removes and
// which files belong to a code when they are looked for is one table, read by
// the export and by the search. The export never deletes by pattern: a folder
// beside a project file holds the user's own drawings and spreadsheets too
// ("Office - Schematic notes.dxf" must survive a save of Office), so only exact
// names are removed: those that earlier versions of the program gave the same
// document, and the files that the last export of the code in this session
// wrote and this one does not write again (pages or sheets that no longer
// exist).
#include "model/project/CProject.h"
#include "model/project/ICoordinationWriter.h"

#include "platform/Prompt.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace {

ICoordinationWriter* g_pCoordinationWriter = nullptr;

// How the document of a code is written.
enum class EWrite : BYTE {
    None,         // nothing is written (removal of earlier files only)
    Schematic,    // DXF drawing, one file or one per page
    DXFSheets,    // DXF schedule, one file or one per sheet ("*.dxf" template)
    DXFSingle,    // DXF schedule, always one file
    XLSX,
    RTF,
    ASHRAE62,     // XLSX, again in the secondary units when both are shown
};

struct SExportStep {
    BYTE nFirst;           // the code, or the DXF code of a pair
    short nSecond;         // the XLSX code of a pair; -1 none
    EWrite eFirst;
    EWrite eSecond;
    // Exact names of earlier versions: suffixes after S (base + " - " + name),
    // then suffixes after the base path itself.
    std::array<const char*, 2> oldSuffixes;      // unused places null
    std::array<const char*, 3> oldBaseSuffixes;
    // What the search of a code's files looks for after S.
    const char* pszFindFirst;
    const char* pszFindSecond;
};

const SExportStep kSteps[] = {
    {0, -1, EWrite::Schematic, EWrite::None, {}, {}, "*.dxf", nullptr},
    {2, 1, EWrite::DXFSheets, EWrite::XLSX, {".wb1", ".xls"},
     {" - Schedule, Equipment.dxf", " - Schedule, Equipment.wb1", " - Schedule, Equipment.xls"}, "*.dxf", ".xlsx"},
    {3, -1, EWrite::RTF, EWrite::None, {}, {" - Report, Detailed.rtf"}, ".rtf", nullptr},
    {5, 4, EWrite::DXFSingle, EWrite::XLSX, {".wb1", ".xls"}, {}, ".dxf", ".xlsx"},
    {7, 6, EWrite::DXFSingle, EWrite::XLSX, {".wb1", ".xls"}, {}, ".dxf", ".xlsx"},
    {9, 8, EWrite::DXFSheets, EWrite::XLSX, {".wb1", ".xls"},
     {" - Control Point Schedule.dxf", " - Control Point Schedule.wb1", " - Control Point Schedule.xls"}, "*.dxf",
     ".xlsx"},
    {11, 10, EWrite::DXFSheets, EWrite::XLSX, {".wb1", ".xls"}, {}, "*.dxf", ".xlsx"},
    {12, -1, EWrite::RTF, EWrite::None, {}, {}, ".rtf", nullptr},
    {14, 13, EWrite::DXFSheets, EWrite::XLSX, {".wb1", ".xls"}, {}, "*.dxf", ".xlsx"},
    {15, -1, EWrite::None, EWrite::None, {".rtf"}, {" - Load Summary.rtf"}, nullptr, nullptr},
    {16, -1, EWrite::None, EWrite::None, {".rtf"}, {" - Load Summary, Detailed.rtf"}, nullptr, nullptr},
    {17, -1, EWrite::None, EWrite::None, {}, {}, nullptr, nullptr},
    {18, -1, EWrite::None, EWrite::None, {".xml"}, {}, nullptr, nullptr},
    {19, -1, EWrite::ASHRAE62, EWrite::None, {}, {}, "*.xlsx", nullptr},
    {21, 20, EWrite::DXFSheets, EWrite::XLSX, {}, {}, "*.dxf", "*.xlsx"},
};

const SExportStep* FindStep(BYTE code)
{
    for (const SExportStep& step : kSteps)
        if (step.nFirst == code || step.nSecond == code)
            return &step;
    return nullptr;
}

// Removes a file of the export, also when an earlier export left it
// read-only; a file in use or already gone stays as it is, unreported.
void RemoveOwnFile(const CString& path)
{
    std::error_code ec;
    const std::filesystem::path p(path.GetString());
    if (!std::filesystem::is_regular_file(p, ec))
        return;
    std::filesystem::permissions(p, std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    std::filesystem::remove(p, ec);
}

bool HasSuffix(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

ICoordinationWriter* GetCoordinationWriter() { return g_pCoordinationWriter; }

ICoordinationWriter* SetCoordinationWriter(ICoordinationWriter* writer)
{
    ICoordinationWriter* previous = g_pCoordinationWriter;
    g_pCoordinationWriter = writer;
    return previous;
}

void CProject::ExportCoordinationFiles(const CString& path)
{
    ICoordinationWriter* writer = GetCoordinationWriter();
    if ((m_dwFlags & ProjectFlag_CoordinationDisableAll) || !writer)
        return;
    const CString base = GetCoordinationBasePath(path);
    if (base.IsEmpty())
        return;

    const BOOL showedScenario = m_bShowScenarioValues;
    if (showedScenario)
        SetShowScenarioValues(FALSE);

    const bool keepWritable = (m_dwFlags & ProjectFlag_CoordinationReadWrite) != 0;
    const bool separate = m_bCoordinationDXFSeparateSheets != 0;
    std::vector<BYTE> work(m_CoordinationExportArray.begin(), m_CoordinationExportArray.end());
    while (!work.empty()) {
        const BYTE code = work.front();
        RecalculateIfPending();
        if (m_bCalculationPending) {
            AfxMessageBox("Since project calculations were cancelled before completion,\ncoordination files will not "
                          "be exported.",
                          MB_OK);
            break;
        }

        // The code, and for a pair both codes, leave the working copy (the
        // first occurrence of each), so the loop always ends.
        const SExportStep* step = FindStep(code);
        auto take = [&work](int c) {
            const auto it = std::find(work.begin(), work.end(), static_cast<BYTE>(c));
            if (it != work.end())
                work.erase(it);
        };
        take(code);
        if (!step)
            continue;
        if (step->nSecond >= 0)
            take(step->nFirst == code ? step->nSecond : step->nFirst);

        const CString s = base + " - " + writer->GetReportName(step->nFirst);
        for (const char* suffix : step->oldSuffixes)
            if (suffix)
                RemoveOwnFile(s + suffix);
        for (const char* suffix : step->oldBaseSuffixes)
            if (suffix)
                RemoveOwnFile(base + suffix);

        std::vector<CString> written;
        auto write = [&](BYTE c, const CString& target, int page = 0) {
            SCoordinationTarget t;
            t.nCode = c;
            t.strPath = target;
            t.bSeparateSheets = separate;
            t.bKeepWritable = keepWritable;
            t.nPage = page;
            for (const CString& f : writer->Write(*this, t))
                written.push_back(f);
        };
        auto listed = [&](int c) { return c >= 0 && m_CoordinationExportArray.Find(static_cast<BYTE>(c)) >= 0; };
        auto writeOne = [&](EWrite how, int c) {
            if (!listed(c))
                return;
            const BYTE b = static_cast<BYTE>(c);
            switch (how) {
            case EWrite::None:
                break;
            case EWrite::Schematic:
                if (separate) {
                    const int pages = std::max(1, m_nPagesAcross) * std::max(1, m_nPagesDown);
                    for (int n = 1; n <= pages; ++n)
                        write(b, s + " " + CString::Formatted("%d", n) + ".dxf", n);
                } else {
                    write(b, s + ".dxf");
                }
                break;
            case EWrite::DXFSheets:
                write(b, s + "*.dxf");
                break;
            case EWrite::DXFSingle:
                write(b, s + ".dxf");
                break;
            case EWrite::XLSX:
                write(b, s + ".xlsx");
                break;
            case EWrite::RTF:
                write(b, s + ".rtf");
                break;
            case EWrite::ASHRAE62:
                write(b, s + ".xlsx");
                if (m_dwFlags & ProjectFlag_BothUnits) {
                    UseSecondaryUnits();
                    write(b, s + " (Secondary Units).xlsx");
                    UsePrimaryUnits();
                }
                break;
            }
        };
        writeOne(step->eFirst, step->nFirst);
        writeOne(step->eSecond, step->nSecond);

        // What the last export of this document wrote and this one did not
        // write again is out of date.
        std::vector<CString>& before = m_CoordinationFilesWritten[step->nFirst];
        for (const CString& old : before)
            if (std::find(written.begin(), written.end(), old) == written.end())
                RemoveOwnFile(old);
        before = std::move(written);
    }

    if (showedScenario)
        SetShowScenarioValues(TRUE);
}

void CProject::FindCoordinationFiles(BYTE code, CStringArray& files) const
{
    ICoordinationWriter* writer = GetCoordinationWriter();
    if ((m_dwFlags & ProjectFlag_CoordinationDisableAll) || !writer || !IsCoordinationExportEnabled(code))
        return;
    const SExportStep* step = FindStep(code);
    if (!step)
        return;
    const char* pattern = step->nFirst == code ? step->pszFindFirst : step->pszFindSecond;
    const CString base = GetCoordinationBasePath();
    if (!pattern || base.IsEmpty())
        return;

    // S followed by the pattern, where a leading "*" stands for any text.
    const std::string s = std::string(base.GetString()) + " - " + writer->GetReportName(step->nFirst).GetString();
    const std::filesystem::path sPath(s);
    const std::string prefix = sPath.filename().string();
    const bool any = pattern[0] == '*';
    const std::string suffix = any ? pattern + 1 : pattern;
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(sPath.parent_path().empty() ? "." : sPath.parent_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0 || !HasSuffix(name, suffix))
            continue;
        if (name.size() < prefix.size() + suffix.size() || (!any && name.size() != prefix.size() + suffix.size()))
            continue;
        found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    for (const std::string& f : found)
        files.Add(CString(f.c_str()));
}

void CProject::GetCoordinationFilePaths(CStringArray& files) const
{
    for (BYTE code : m_CoordinationExportArray)
        FindCoordinationFiles(code, files);
}
