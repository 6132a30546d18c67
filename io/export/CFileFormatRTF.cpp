#include "io/export/CFileFormatRTF.h"

#include "platform/TextCodec.h"
#include "platform/Prompt.h"
#include "reports/CReport.h"

namespace {

// Twips: label cell ends at 3.5 in, the row at 7 in (8.5 in less margins).
constexpr int LabelCellRight = 5040;
constexpr int RowRight = 10080;
constexpr int IndentPerLevel = 180;

// Decodes one UTF-8 character of s at i into cp and returns its length in
// bytes; 0 when the byte at i does not start a valid sequence.
size_t DecodeUtf8(const std::string& s, size_t i, char32_t& cp)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > s.size())
        return 0;
    cp = len == 1 ? c : c & (0xFF >> (len + 1));
    for (size_t k = 1; k < len; ++k) {
        const unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    return len;
}

} // namespace

BOOL CFileFormatRTF::WriteReport(const CReport& report)
{
    CReportSectionArray sections;
    report.GetSortedSections(sections);
    if (!Create()) {
        m_strMessage = GetCreateFailureText();
        AfxMessageBox(m_strMessage, MB_OK);
        return FALSE;
    }
    WriteText("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\r\n");
    WriteText("{\\fonttbl\\f0\\fswiss\\fcharset0\\fprq2 Arial;}\r\n");
    WriteText("{\\stylesheet{\\fs16\\snext0 Normal;}}\r\n");
    WriteText("\\margl1080\\margr1080\\margt1080\\margb1080\r\n");
    for (const CReportSection* section : sections) {
        WriteText("\\sectd\\fs16\r\n\\pard\\s0\r\n");
        for (const CReportDataSet* row : section->m_DataSets) {
            if (row) {
                BeginRow(*row);
                if (row->m_nLevel != 0)
                    WriteText(CString::Formatted("\\li%d", row->m_nLevel * IndentPerLevel));
                WriteRtfText(row->m_strLabel, FALSE);
                EndCell();
                if (row->HasValues()) {
                    WriteValues(*row);
                    EndCell();
                }
                EndRow();
            } else {
                WriteText("\\pard\\par");
            }
            Flush();
        }
    }
    WriteText("}");
    if (!Close()) {
        m_strMessage = GetCreateFailureText();
        AfxMessageBox(m_strMessage, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CFileFormatRTF::BeginRow(const CReportDataSet& row)
{
    WriteText("\\trowd\\trql\\trgaph36\\trkeep\r\n");
    if (row.HasValues()) {
        WriteCellBorders(row);
        WriteText(CString::Formatted("\\cellx%d", LabelCellRight));
    }
    WriteCellBorders(row);
    WriteText(CString::Formatted("\\cellx%d", RowRight));
    WriteText("\r\n\\pard\\intbl\r\n");
}

void CFileFormatRTF::WriteCellBorders(const CReportDataSet& row)
{
    if (row.m_nKind == 0)
        return;
    // Lower kinds stand out more: rules of 30 / kind twips, shaded 30 / kind %.
    const int w = row.m_nKind > 0 ? 30 / row.m_nKind : 0;
    WriteText(CString::Formatted("\\clbrdrt\\brdrs\\brdrw%d\\clbrdrb\\brdrs\\brdrw%d\\clshdng%d", w, w, w * 100));
}

void CFileFormatRTF::WriteRtfText(const CString& text, BOOL bold)
{
    if (text.IsEmpty())
        return;
    WriteText("{");
    if (bold)
        WriteText("\\b ");
    const std::string& s = text.str();
    size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        const size_t len = DecodeUtf8(s, i, cp);
        if (len == 0) {
            // Not UTF-8: taken as the code-page byte it is.
            WriteText(CString::Formatted("\\'%.2x", static_cast<unsigned>(static_cast<unsigned char>(s[i]))));
            ++i;
            continue;
        }
        if (cp == '\\')
            WriteText("\\\\");
        else if (cp == '{' || cp == '}') {
            WriteByte('\\');
            WriteByte(static_cast<BYTE>(cp));
        } else if (cp < 0x20) {
            WriteText(CString::Formatted("\\'%.2x", static_cast<unsigned>(cp)));
        } else if (cp < 0x80) {
            WriteByte(static_cast<BYTE>(cp));
        } else {
            std::string ansi;
            if (TextCodec::Utf8ToWindows1252(CString(s.substr(i, len)), ansi) && ansi.size() == 1)
                WriteText(CString::Formatted("\\'%.2x", static_cast<unsigned>(static_cast<unsigned char>(ansi[0]))));
            else if (cp < 0x10000)
                // Outside the code page: a Unicode escape with "?" for readers
                // that do not know it.
                WriteText(CString::Formatted("\\u%d?", static_cast<int>(static_cast<short>(cp))));
            else
                WriteText("?");
        }
        i += len;
    }
    WriteText("}");
}

void CFileFormatRTF::WriteValues(const CReportDataSet& row)
{
    for (size_t v = 0; v < row.m_Values.size(); ++v) {
        const CReportDataValue& value = row.m_Values[v];
        if (v > 0)
            WriteRtfText(", ", FALSE);
        WriteRtfText(value.m_strText, value.m_bBold != 0);
        if (!value.m_strSecond.IsEmpty())
            WriteRtfText(CString::Formatted(" (%s)", value.m_strSecond), FALSE);
    }
}

void CFileFormatRTF::EndCell()
{
    WriteText("\\cell\\pard\\intbl\r\n");
}

void CFileFormatRTF::EndRow()
{
    WriteText("\\row\r\n");
}
