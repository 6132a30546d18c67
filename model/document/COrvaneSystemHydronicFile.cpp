#include "model/document/COrvaneSystemHydronicFile.h"

#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/Prompt.h"

namespace {

[[noreturn]] void Refuse(const char* text)
{
    GetPromptService().MessageBox(text, CString(), MB_OK | MB_ICONERROR);
    throw CUserException(text);
}

}  // namespace

void COrvaneSystemHydronicFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << kMagic << kFileKind << kFormat;
        BeginVersionTable(ar);
        if (m_SerializeRecord)
            m_SerializeRecord(ar, this);
        EndVersionTable(ar);
        return;
    }
    DWORD magic = 0;
    ar >> magic;
    if (magic != kMagic)
        Refuse("Invalid Orvane hydronic system file");
    WORD kind = 0;
    ar >> kind;
    if (kind != kFileKind)
        Refuse("Invalid Orvane hydronic system file type");
    WORD format = 0;
    ar >> format;
    if (format != kFormat)
        ThrowFileFormatError(ar, format, kFormat, "COrvaneSystemHydronicFile");
    BeginVersionTable(ar);
    if (m_SerializeRecord)
        m_SerializeRecord(ar, this);
    EndVersionTable(ar);
}

void EnsureHydronicSystemExtension(CString& path)
{
    const CString extension(".orwsh");
    const CString tail = path.GetLength() <= extension.GetLength() ? path : path.Right(extension.GetLength());
    if (tail.CompareNoCase(extension) != 0)
        path += extension;
}
