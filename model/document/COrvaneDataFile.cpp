#include "model/document/COrvaneDataFile.h"

#include "model/display/CProjectServices.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

COrvaneDataFile::COrvaneDataFile(const CString& path, WORD baseShapeId, WORD capacity)
    : COrvaneFile(path), m_wBaseShapeId(baseShapeId), m_wCapacity(capacity)
{
}

COrvaneDataFile::~COrvaneDataFile() { DeleteAll(); }

void COrvaneDataFile::DeleteAll() { m_ComponentMasterArray.DeleteAll(); }

INT_PTR COrvaneDataFile::SlotOf(WORD shapeId) const
{
    const WORD index = static_cast<WORD>(shapeId - m_wBaseShapeId);
    return index < m_ComponentMasterArray.GetSize() ? index : -1;
}

const CComponentMaster* COrvaneDataFile::GetComponentMaster(WORD shapeId) const
{
    const INT_PTR slot = SlotOf(shapeId);
    return slot >= 0 ? m_ComponentMasterArray.GetAt(slot) : nullptr;
}

bool COrvaneDataFile::SetComponentMaster(CComponentMaster* master)
{
    if (!master)
        return false;
    if (m_ComponentMasterArray.GetSize() != m_wCapacity)
        m_ComponentMasterArray.SetSize(m_wCapacity);
    const int id = master->m_ShapeId;
    const int base = m_wBaseShapeId;
    if (id == 0xFFFF || id < base || id >= base + m_wCapacity || m_ComponentMasterArray.GetAt(id - base)) {
        delete master;
        return false;
    }
    m_ComponentMasterArray.SetAt(id - base, master);
    return true;
}

bool COrvaneDataFile::Load()
{
    CFile file;
    if (!file.Open(m_strFilePath, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary)) {
        GetPromptService().MessageBox("Unable to open " + m_strFilePath, CString(), MB_OK | MB_ICONERROR);
        return false;
    }
    try {
        CArchive ar(&file, CArchive::load, 4096);
        Serialize(ar);
        ar.Close();
    } catch (const CUserException&) {
        // The failing step has told the user.
        DeleteAll();
        return false;
    } catch (const CException&) {
        // A file that ends early or cannot be read further.
        DeleteAll();
        GetPromptService().MessageBox(FileFormatErrorText(m_strFilePath), CString(), MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void COrvaneDataFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Write(ar);
    else
        Read(ar);
}

void COrvaneDataFile::Write(CArchive& ar)
{
    ar << kMagic << kFileKind << kFormat;
    BeginVersionTable(ar);
    ar << static_cast<DWORD>(m_wCapacity);
    for (WORD i = 0; i < m_wCapacity; ++i) {
        CComponentMaster* master = i < m_ComponentMasterArray.GetSize() ? m_ComponentMasterArray.GetAt(i) : nullptr;
        if (!master) {
            ar << kTypeEmpty;
            continue;
        }
        ar << kTypeComponentMaster;
        const WORD id = master->m_ShapeId;
        master->m_ShapeId = static_cast<WORD>(id - m_wBaseShapeId);
        try {
            master->Serialize(ar, this);
        } catch (...) {
            master->m_ShapeId = id;
            throw;
        }
        master->m_ShapeId = id;
    }
    EndVersionTable(ar);
}

void COrvaneDataFile::Read(CArchive& ar)
{
    DeleteAll();
    DWORD magic = 0;
    ar >> magic;
    if (magic != kMagic) {
        GetPromptService().MessageBox("Invalid Orvane data file", CString(), MB_OK | MB_ICONERROR);
        throw CUserException("Invalid Orvane data file");
    }
    WORD kind = 0;
    ar >> kind;
    if (kind != kFileKind) {
        GetPromptService().MessageBox("Invalid Orvane data file type", CString(), MB_OK | MB_ICONERROR);
        throw CUserException("Invalid Orvane data file type");
    }
    WORD format = 0;
    ar >> format;
    if (format > kFormat)
        ThrowFileFormatError(ar, format, kFormat, "COrvaneDataFile");

    std::unique_ptr<CProjectServices> conversion;
    if (format < kFormat)
        conversion = m_ProjectFactory ? m_ProjectFactory() : std::make_unique<CProjectServices>();

    if (format == 0)
        SerializeVersionTableInline(ar);
    else if (format == 1)
        BeginVersionTable32(ar);
    else
        BeginVersionTable(ar);

    DWORD count = 0;
    ar >> count;
    ar.CheckCount(count, 2);  // every entry has at least its type code
    m_ComponentMasterArray.SetSize(m_wCapacity);
    for (DWORD n = 0; n < count; ++n) {
        WORD code = 0;
        ar >> code;
        if (code == kTypeEmpty)
            continue;
        if (code != kTypeComponentMaster)
            ThrowFileFormatError(ar, format, kFormat, "COrvaneDataFile: m_ComponentMasterArray: Unsupported Object Type");
        auto master = std::make_unique<CComponentMaster>();
        master->Serialize(ar, this);
        master->m_ShapeId = static_cast<WORD>(master->m_ShapeId + m_wBaseShapeId);
        const int id = master->m_ShapeId;
        const int base = m_wBaseShapeId;
        // Out of range or repeated: the first master read for an id stays.
        if (id == 0xFFFF || id < base || id >= base + m_wCapacity || m_ComponentMasterArray.GetAt(id - base))
            continue;
        if (conversion)
            master->ConvertAnnotationPoints(conversion.get());
        if (master->IsEmpty())
            continue;
        m_ComponentMasterArray.SetAt(id - base, master.release());
    }

    if (format == 1)
        EndVersionTable32(ar);
    else if (format >= 2)
        EndVersionTable(ar);
}
