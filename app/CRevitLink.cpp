#include "app/CRevitLink.h"

#include "model/component/CComponent.h"
#include "model/component/CComponentServices.h"
#include "model/units/CUnitFormatter.h"
#include "model/values/CFluid.h"
#include "model/values/CVoltPhase.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <strings.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kProjectDataTypeId = 268435456;

CString FileTitle(const CString& path)
{
    std::string p = path.GetString();
    const size_t slash = p.find_last_of('/');
    if (slash != std::string::npos)
        p = p.substr(slash + 1);
    const size_t dot = p.find_last_of('.');
    if (dot != std::string::npos)
        p = p.substr(0, dot);
    return CString(p.c_str());
}

bool IsDxf(const CString& path)
{
    const std::string p = path.GetString();
    return p.size() >= 4 ? p.compare(p.size() - 4, 4, ".dxf") == 0 : p == ".dxf";
}

CString Trimmed(const char* text)
{
    std::string s = text ? text : "";
    const char* ws = " \t\r\n";
    const size_t b = s.find_first_not_of(ws);
    if (b == std::string::npos)
        return CString();
    const size_t e = s.find_last_not_of(ws);
    return CString(s.substr(b, e - b + 1).c_str());
}

std::string Serialize(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

pugi::xml_document NewReply()
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    return doc;
}

} // namespace

void AddRevitData(pugi::xml_node& parent, int typeId, bool hasValue, const char* text)
{
    pugi::xml_node data = parent.append_child("Data");
    data.append_attribute("typeID") = typeId;
    if (hasValue && text)
        data.text().set(text);
}

void AddRevitDataYesNo(pugi::xml_node& parent, int typeId, bool hasValue, bool answer)
{
    AddRevitData(parent, typeId, hasValue, answer ? "Yes" : "No");
}

void AddRevitDataYes(pugi::xml_node& parent, int typeId) { AddRevitData(parent, typeId, true, "Yes"); }

void AddRevitDataUInt(pugi::xml_node& parent, int typeId, bool hasValue, unsigned long value)
{
    AddRevitData(parent, typeId, hasValue, std::to_string(value).c_str());
}

void AddRevitEquipmentDesc(pugi::xml_node& parent, const CString& description, const CString& identification)
{
    parent.append_child("EquipmentDesc").text().set(description.GetString());
    parent.append_child("ID").text().set(identification.GetString());
    AddRevitData(parent, 1, true, description.GetString());
}

CRevitLink::CRevitLink(IRevitLinkSource* source) : m_Source(source)
{
    if (m_Source)
        m_Source->AttachLink(this);
}

CRevitLink::~CRevitLink()
{
    CloseBlock();
    if (m_Source)
        m_Source->AttachLink(nullptr);
}

CString CRevitLink::GetBlockName()
{
    // A test run names a block of its own so that runs side by side do not
    // meet; the name is still one shared-memory object of this user.
    const char* own = std::getenv("ORVANE_REVIT_BLOCK");
    if (own && own[0] == '/' && std::strchr(own + 1, '/') == nullptr && std::strlen(own) < 200)
        return CString(own);
    CString name;
    name.Format("/RevitORVN-%u", static_cast<unsigned>(::getuid()));
    return name;
}

bool CRevitLink::OpenBlock()
{
    CloseBlock();
    const int fd = ::shm_open(GetBlockName().GetString(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    struct stat st {};
    // Only a block of this user that no one else may write is trusted: any
    // other could feed requests that change the project.
    if (::fstat(fd, &st) != 0 || st.st_uid != ::getuid() || (st.st_mode & 0022) != 0
        || st.st_size < static_cast<off_t>(kHeaderSize)) {
        ::close(fd);
        return false;
    }
    void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p == MAP_FAILED) {
        ::close(fd);
        return false;
    }
    m_Fd = fd;
    m_Block = static_cast<unsigned char*>(p);
    m_Size = static_cast<size_t>(st.st_size);
    return true;
}

bool CRevitLink::CloseBlock()
{
    if (!m_Block)
        return false;
    ::munmap(m_Block, m_Size);
    ::close(m_Fd);
    m_Block = nullptr;
    m_Fd = -1;
    m_Size = 0;
    return true;
}

uint8_t CRevitLink::ReadStatus() const { return __atomic_load_n(m_Block, __ATOMIC_ACQUIRE); }

void CRevitLink::WriteStatus(uint8_t status) { __atomic_store_n(m_Block, status, __ATOMIC_RELEASE); }

bool CRevitLink::IsRequestPending()
{
    const bool wasOpen = IsBlockOpen();
    if (!wasOpen && !OpenBlock())
        return false;
    const bool pending = ReadStatus() == kRequest;
    if (!wasOpen)
        CloseBlock();
    return pending;
}

bool CRevitLink::ProcessRequest(IRevitLinkReports* reports)
{
    if (!m_Block)
        return false;
    const uint8_t status = ReadStatus();
    if (status == kIdle || status == kReply)
        return false;
    if (status == kEnded) {
        CloseBlock();
        return true;
    }
    if (status != kRequest) {
        if (reports)
            reports->ReportStatus("Unsupported request type received");
        return false;
    }
    int32_t length = 0;
    std::memcpy(&length, m_Block + 1, sizeof length);
    // The length must fit the block: a bad one would read past its end.
    if (length < 0 || static_cast<size_t>(length) > m_Size - kHeaderSize) {
        if (reports)
            reports->ReportStatus("Unable to get Revit requests");
        CloseBlock();
        return true;
    }
    std::string text(reinterpret_cast<const char*>(m_Block + kHeaderSize), static_cast<size_t>(length));
    const size_t zero = text.find('\0');
    if (zero != std::string::npos)
        text.resize(zero);
    DispatchRequest(reports, CString(text.c_str()));
    if (m_Block && ReadStatus() != kReply)
        WriteStatus(kIdle);
    return false;
}

void CRevitLink::DispatchRequest(IRevitLinkReports* reports, const CString& text)
{
    pugi::xml_document doc;
    const bool parsed = !text.IsEmpty() && doc.load_string(text.GetString());
    pugi::xml_node root = parsed ? doc.child("RevitRequest") : pugi::xml_node();
    if (!root) {
        CString tag;
        if (parsed && doc.first_child())
            tag = doc.document_element().name();
        CString msg;
        msg.Format("Unknown request: %s", tag.GetString());
        if (reports)
            reports->ReportReceived(msg);
        return;
    }
    struct Kind {
        const char* tag;
        const char* received;
        const char* sent;
    };
    static const Kind kinds[] = {
        {"ImportSchematic", "Request to import schematic file", "Response to import schematic file request"},
        {"ImportSchematics", "Request to import schematic files", "Response to import schematic files request"},
        {"ImportEquipmentSchedules", "Request to import equipment schedule files",
         "Response to import equipment schedule files request"},
        {"GetEquipment", "Request to get equipment list", "Response to get equipment list request"},
        {"MapEquipment", "Request to map equipment", "Response to map equipment request"},
        {"TransferData", "Request to transfer data", "Response to transfer data request"},
    };
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string tag = child.name();
        for (const Kind& k : kinds) {
            if (tag != k.tag)
                continue;
            if (reports)
                reports->ReportReceived(k.received);
            if (tag == "GetEquipment")
                ReplyGetEquipment();
            else if (tag == "MapEquipment")
                ReplyMapEquipment(child);
            else if (tag == "TransferData")
                ReplyTransferData();
            else if (tag == "ImportSchematic")
                ReplyImportSchematic();
            else if (tag == "ImportSchematics")
                ReplyFileList("ImportSchematics", 0);
            else
                ReplyFileList("ImportEquipmentSchedules", 2);
            if (reports)
                reports->ReportSent(k.sent);
            break;
        }
    }
}

bool CRevitLink::WriteReply(const CString& text)
{
    if (!m_Block)
        return false;
    const size_t length = text.GetLength();
    // A reply that does not fit the block is dropped; the status then goes
    // back to 0 so that Revit is not left waiting.
    if (length > m_Size - kHeaderSize || length > static_cast<size_t>(INT32_MAX))
        return false;
    const int32_t l = static_cast<int32_t>(length);
    std::memcpy(m_Block + 1, &l, sizeof l);
    std::memcpy(m_Block + kHeaderSize, text.GetString(), length);
    WriteStatus(kReply);
    return true;
}

void CRevitLink::ClearDuplicateRevitIds()
{
    if (!m_Source)
        return;
    std::vector<std::string> seen;
    const int n = m_Source->GetComponentCount();
    for (int i = 0; i < n; ++i) {
        const CString id = m_Source->GetRevitUniqueId(i);
        if (id.IsEmpty())
            continue;
        bool duplicate = false;
        for (const std::string& s : seen)
            duplicate = duplicate || strcasecmp(s.c_str(), id.GetString()) == 0;
        if (duplicate)
            m_Source->SetRevitUniqueId(i, CString());
        else
            seen.emplace_back(id.GetString());
    }
}

int CRevitLink::GetSessionId(int index)
{
    const void* key = m_Source->GetComponentKey(index);
    const auto it = m_SessionIds.find(key);
    if (it != m_SessionIds.end())
        return it->second;
    const int id = m_NextSessionId++;
    m_SessionIds.emplace(key, id);
    return id;
}

void CRevitLink::ReplyGetEquipment()
{
    pugi::xml_document doc = NewReply();
    pugi::xml_node components = doc.append_child("ORVNResponse").append_child("GetEquipment").append_child("Components");
    BuildHostPairs();
    const int n = m_Source ? m_Source->GetComponentCount() : 0;
    for (int i = 0; i < n; ++i) {
        if (!IsLinkable(i))
            continue;
        pugi::xml_node c = components.append_child("Component");
        c.append_child("EquipmentDesc").text().set(m_Source->GetFullTypeName(i).GetString());
        c.append_child("ID").text().set(m_Source->GetIdentification(i).GetString());
        c.append_child("ORVNUnique").text().set(GetSessionId(i));
        c.append_child("RevitUnique").text().set(m_Source->GetRevitUniqueId(i).GetString());
    }
    WriteReply(CString(Serialize(doc).c_str()));
}

void CRevitLink::ReplyMapEquipment(const pugi::xml_node& request)
{
    CString desc, id, unique, revit;
    for (pugi::xml_node c = request.child("Component"); c; c = c.next_sibling("Component")) {
        for (pugi::xml_node f = c.first_child(); f; f = f.next_sibling()) {
            const std::string tag = f.name();
            const CString value = Trimmed(f.child_value());
            if (tag == "EquipmentDesc")
                desc = value;
            else if (tag == "ID")
                id = value;
            else if (tag == "ORVNUnique")
                unique = value;
            else if (tag == "RevitUnique")
                revit = value;
        }
    }
    bool mapped = false;
    if (m_Source && !desc.IsEmpty() && !id.IsEmpty() && !unique.IsEmpty()) {
        const int sessionId = std::atoi(unique.GetString());
        BuildHostPairs();
        const int n = m_Source->GetComponentCount();
        for (int i = 0; i < n && !mapped; ++i) {
            if (!IsLinkable(i))
                continue;
            const auto it = m_SessionIds.find(m_Source->GetComponentKey(i));
            if (it == m_SessionIds.end() || it->second != sessionId)
                continue;
            if (m_Source->GetFullTypeName(i) == desc && m_Source->GetIdentification(i) == id) {
                m_Source->SetRevitUniqueId(i, revit);
                mapped = true;
            }
            break;
        }
    }
    pugi::xml_document doc = NewReply();
    doc.append_child("ORVNResponse").append_child("MapEquipment").append_child(mapped ? "Success" : "Error");
    WriteReply(CString(Serialize(doc).c_str()));
}

void CRevitLink::ReplyTransferData()
{
    pugi::xml_document doc = NewReply();
    pugi::xml_node transfer = doc.append_child("ORVNResponse").append_child("TransferData");
    pugi::xml_node project = transfer.append_child("Project");
    AddRevitDataYesNo(project, kProjectDataTypeId, true, m_Source && m_Source->ShowsDualUnits());
    pugi::xml_node components = transfer.append_child("Components");
    BuildHostPairs();
    const bool consolidate = m_Source && m_Source->ConsolidatesRelatedComponents();
    const int n = m_Source ? m_Source->GetComponentCount() : 0;
    for (int i = 0; i < n; ++i) {
        const CString revit = m_Source->GetRevitUniqueId(i);
        if (revit.IsEmpty() || !IsLinkable(i))
            continue;
        pugi::xml_node c = components.append_child("Component");
        c.append_child("RevitUnique").text().set(revit.GetString());
        m_Source->WriteRevitData(i, c);
        if (!consolidate)
            continue;
        // Each associated component writes into a document of its own; its
        // values are read back and folded per kind into the host's element.
        const void* host = m_Source->GetComponentKey(i);
        std::vector<CRevitDataArray> arrays;
        for (const auto& [pairHost, associated] : m_HostPairs) {
            if (pairHost != host)
                continue;
            pugi::xml_document own;
            pugi::xml_node root = own.append_child("Component");
            if (!m_Source->WriteAssociatedRevitData(associated, root))
                continue;
            arrays.emplace_back();
            ParseDataElements(root, arrays.back());
        }
        GroupDataArrays(arrays);
        for (const CRevitDataArray& a : arrays)
            WriteDataArray(c, a);
    }
    WriteReply(CString(Serialize(doc).c_str()));
}

void CRevitLink::ReplyImportSchematic()
{
    const std::vector<CString> paths = m_Source ? m_Source->GetExportPaths(0) : std::vector<CString>();
    pugi::xml_document doc = NewReply();
    pugi::xml_node f = doc.append_child("ORVNResponse").append_child("ImportSchematic").append_child("Filename");
    if (paths.size() == 1 && IsDxf(paths[0]))
        f.text().set(paths[0].GetString());
    WriteReply(CString(Serialize(doc).c_str()));
}

void CRevitLink::ReplyFileList(const char* element, int kind)
{
    const std::vector<CString> paths = m_Source ? m_Source->GetExportPaths(kind) : std::vector<CString>();
    pugi::xml_document doc = NewReply();
    pugi::xml_node list = doc.append_child("ORVNResponse").append_child(element).append_child("Filenames");
    CString prefix = m_Source ? FileTitle(m_Source->GetPathName()) : CString();
    if (m_Source && m_Source->GetPathName().IsEmpty())
        prefix = CString();
    prefix += " - ";
    prefix += kind == 0 ? "Schematic" : "Equipment Schedule";
    list.append_attribute("prefixName") = prefix.GetString();
    for (const CString& p : paths) {
        if (!IsDxf(p))
            continue;
        pugi::xml_node pf = list.append_child("PathFilename");
        pf.text().set(p.GetString());
        pf.append_attribute("baseName") = FileTitle(p).GetString();
    }
    WriteReply(CString(Serialize(doc).c_str()));
}

namespace {

// Adds a text unless an equal one is there already.
void AddDistinct(std::vector<CString>& texts, const CString& text)
{
    for (const CString& t : texts)
        if (t == text)
            return;
    texts.push_back(text);
}

CString JoinBlank(const std::vector<CString>& texts)
{
    CString joined;
    for (const CString& t : texts)
        joined += (joined.IsEmpty() ? "" : " ") + t;
    return joined;
}

bool AllNotSet(const std::vector<double>& values, double marker)
{
    for (double v : values)
        if (!(v == marker))
            return false;
    return true;
}

} // namespace

double GetRevitNotSetMarker(int quantity)
{
    switch (quantity) {
    case 200:
        return 1.0;
    case 400:
        return ORVN_ValueNotSet;
    case 1600:
        return -998.0;
    default:
        return 0.0;
    }
}

void AddTextsData(pugi::xml_node& parent, int typeId, bool hasValue, const std::vector<CString>& texts)
{
    std::vector<CString> distinct;
    for (const CString& t : texts)
        AddDistinct(distinct, t);
    AddRevitData(parent, typeId, hasValue, JoinBlank(distinct).GetString());
}

void AddRevitDataUIntIfNonZero(pugi::xml_node& parent, int typeId, bool flag, unsigned long value)
{
    AddRevitDataUInt(parent, typeId, flag && value != 0, value);
}

void CRevitLink::AddFluidData(pugi::xml_node& parent, int typeId, bool hasValue, const CFluid& fluid)
{
    AddRevitData(parent, typeId, hasValue, fluid.GetName(true).GetString());
}

void CRevitLink::AddVoltPhaseData(pugi::xml_node& parent, int typeId, bool hasValue, const CVoltPhase& supply)
{
    const bool is50Hz = m_Source && m_Source->Uses50Hz();
    AddRevitData(parent, typeId, hasValue, supply.Format(true, true, is50Hz).GetString());
}

void CRevitLink::AddVoltPhasesData(pugi::xml_node& parent, int typeId, bool hasValue,
                                   const std::vector<CVoltPhase>& supplies)
{
    const bool is50Hz = m_Source && m_Source->Uses50Hz();
    std::vector<CString> texts;
    for (const CVoltPhase& s : supplies)
        AddDistinct(texts, s.Format(true, true, is50Hz));
    AddRevitData(parent, typeId, hasValue, JoinBlank(texts).GetString());
}

void CRevitLink::BuildHostPairs()
{
    m_HostPairs.clear();
    if (m_Source)
        m_HostPairs = m_Source->GetHostPairs();
}

bool CRevitLink::IsLinkable(int index) const
{
    if (!m_Source || !m_Source->ConsolidatesRelatedComponents())
        return true;
    const void* key = m_Source->GetComponentKey(index);
    for (const auto& pair : m_HostPairs)
        if (pair.second == key)
            return false;
    return true;
}

CRevitHostPairs BuildRevitHostPairs(const CObArray& components)
{
    CRevitHostPairs pairs;
    for (INT_PTR i = 0; i < components.GetSize(); ++i) {
        auto* c = dynamic_cast<CComponent*>(components[i]);
        if (!c)
            continue;
        const CComponent* host = nullptr;
        if (c->IsPartType1Or7Here()) {
            if (CComponentServices* services = GetComponentServices(c->GetProject()))
                host = services->GetOutermostHost(c);
        } else if (auto* served = dynamic_cast<CComponent*>(c->GetServedEquipment())) {
            host = served->GetTopOwner();
        }
        if (host)
            pairs.emplace_back(host, c);
    }
    return pairs;
}

CUnitFormatter& CRevitLink::Formatter() const
{
    return m_pFormatter ? *m_pFormatter : GetProgramUnitFormatter();
}

CString CRevitLink::FormatWithUnits(int quantity, double value, BYTE option) const
{
    char buffer[200] = {};
    Formatter().FormatValueWithUnits(buffer, sizeof buffer, quantity, value, option != 0, true);
    return CString(buffer);
}

template <typename Pass>
void CRevitLink::DualPasses(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue, BYTE option,
                            Pass pass)
{
    CUnitFormatter& f = Formatter();
    const CString primary = pass(option);
    CString secondary;
    const bool dual = m_Source ? m_Source->ShowsDualUnits() : f.IsDualDisplay();
    if (dual) {
        f.SetCurrentSystem(f.GetSecondarySystem());
        secondary = pass(BYTE(0));
        f.SetCurrentSystem(f.GetPrimarySystem());
    }
    AddRevitData(parent, primaryId, hasValue, primary.GetString());
    if (dual)
        AddRevitData(parent, secondaryId, hasValue, secondary.GetString());
}

void CRevitLink::AddUnitValueData(pugi::xml_node& parent, int typeId, bool hasValue, int quantity, double value,
                                  BYTE option)
{
    AddRevitData(parent, typeId, hasValue, FormatWithUnits(quantity, value, option).GetString());
}

void CRevitLink::AddOptionalUnitValueData(pugi::xml_node& parent, int typeId, bool hasValue, int quantity,
                                          double value, BYTE option)
{
    AddUnitValueData(parent, typeId, hasValue && !(value == GetRevitNotSetMarker(quantity)), quantity, value, option);
}

void CRevitLink::AddDualUnitValueData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue,
                                      int quantity, double value, BYTE option)
{
    DualPasses(parent, primaryId, secondaryId, hasValue, option,
               [&](BYTE o) { return FormatWithUnits(quantity, value, o); });
}

void CRevitLink::AddOptionalDualUnitValueData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue,
                                              int quantity, double value, BYTE option)
{
    AddDualUnitValueData(parent, primaryId, secondaryId, hasValue && !(value == GetRevitNotSetMarker(quantity)), quantity, value,
                         option);
}

void CRevitLink::AddDualUnitValuesData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue,
                                       int quantity, const std::vector<double>& values, BYTE option)
{
    DualPasses(parent, primaryId, secondaryId, hasValue, option, [&](BYTE o) {
        std::vector<CString> texts;
        for (double v : values)
            AddDistinct(texts, FormatWithUnits(quantity, v, o));
        return JoinBlank(texts);
    });
}

void CRevitLink::AddOptionalDualUnitValuesData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue,
                                               int quantity, const std::vector<double>& values, BYTE option)
{
    AddDualUnitValuesData(parent, primaryId, secondaryId, hasValue && !AllNotSet(values, GetRevitNotSetMarker(quantity)), quantity, values, option);
}

void CRevitLink::AddDualUnitValueListData(pugi::xml_node& parent, int primaryId, int secondaryId, bool hasValue,
                                          const std::vector<double>& values, BYTE option)
{
    constexpr int kListQuantity = 1305;
    DualPasses(parent, primaryId, secondaryId, hasValue, option, [&](BYTE o) {
        CString text;
        for (size_t i = 0; i < values.size();) {
            size_t n = 1;
            while (i + n < values.size() && values[i + n] == values[i])
                ++n;
            CString run = FormatWithUnits(kListQuantity, values[i], o);
            if (n > 1) {
                CString counted;
                counted.Format("%d @ %s", static_cast<int>(n), run.GetString());
                run = counted;
            }
            text += (text.IsEmpty() ? "" : ", ") + run;
            i += n;
        }
        return text;
    });
}

int CRevitDataArray::GetGroupKey() const
{
    for (const CRevitData& d : *this)
        if (d.m_nTypeId >= 65536 && d.m_nTypeId <= 131071 && !d.m_Values.empty() && d.m_Values[0] == CString("Yes"))
            return d.m_nTypeId;
    return -1;
}

void CRevitDataArray::MergeFrom(const CRevitDataArray& other)
{
    // Ids whose values are counted per component, so repeats stay.
    static const int kKeepRepeats[] = {22,  27,  30,  49,  53,  148, 167, 218, 262, 346, 530, 541, 542, 565,
                                       614, 978, 979, 980, 981, 982, 983, 984, 1164, 1165, 1365};
    for (CRevitData& mine : *this) {
        const bool keep = std::find(std::begin(kKeepRepeats), std::end(kKeepRepeats), mine.m_nTypeId)
                          != std::end(kKeepRepeats);
        for (const CRevitData& theirs : other) {
            if (theirs.m_nTypeId != mine.m_nTypeId)
                continue;
            for (const CString& v : theirs.m_Values)
                if (keep || std::find(mine.m_Values.begin(), mine.m_Values.end(), v) == mine.m_Values.end())
                    mine.m_Values.push_back(v);
        }
    }
}

void CRevitLink::ParseDataElements(const pugi::xml_node& parent, CRevitDataArray& out)
{
    out.clear();
    for (const pugi::xml_node& e : parent.children("Data")) {
        CRevitData d;
        d.m_Values.push_back(Trimmed(e.child_value()));
        if (const pugi::xml_attribute a = e.attribute("typeID")) {
            const int id = static_cast<int>(std::strtol(a.value(), nullptr, 10));
            d.m_nTypeId = id == 1 ? -1 : id;
        }
        if (d.m_nTypeId != -1)
            out.push_back(std::move(d));
    }
}

void CRevitLink::WriteDataArray(pugi::xml_node& parent, const CRevitDataArray& data)
{
    for (const CRevitData& d : data) {
        CString joined;
        for (const CString& v : d.m_Values)
            joined += (joined.IsEmpty() ? "" : ", ") + v;
        AddRevitData(parent, d.m_nTypeId, true, joined.GetString());
    }
}

void CRevitLink::GroupDataArrays(std::vector<CRevitDataArray>& arrays)
{
    for (size_t j = 0; j + 1 < arrays.size(); ++j) {
        const int key = arrays[j].GetGroupKey();
        for (size_t m = j + 1; m < arrays.size();) {
            if (arrays[m].GetGroupKey() == key) {
                arrays[j].MergeFrom(arrays[m]);
                arrays.erase(arrays.begin() + static_cast<std::ptrdiff_t>(m));
            } else {
                ++m;
            }
        }
    }
}

// --- the writer equipment writes through -----------------------------------------------

void CRevitLinkDataWriter::AddKindMarker(int typeId) { AddRevitDataYes(m_Parent, typeId); }

void CRevitLinkDataWriter::AddEquipmentDesc(const CString& description, const CString& identification)
{
    AddRevitEquipmentDesc(m_Parent, description, identification);
}

void CRevitLinkDataWriter::AddText(int typeId, bool hasValue, const CString& text)
{
    AddRevitData(m_Parent, typeId, hasValue, text.GetString());
}

void CRevitLinkDataWriter::AddYesNo(int typeId, bool hasValue, bool answer)
{
    AddRevitDataYesNo(m_Parent, typeId, hasValue, answer);
}

void CRevitLinkDataWriter::AddUInt(int typeId, bool hasValue, unsigned long value)
{
    AddRevitDataUInt(m_Parent, typeId, hasValue, value);
}

void CRevitLinkDataWriter::AddUIntIfNonZero(int typeId, bool flag, unsigned long value)
{
    AddRevitDataUIntIfNonZero(m_Parent, typeId, flag, value);
}

void CRevitLinkDataWriter::AddUnitValue(int typeId, bool hasValue, int quantity, double value, BYTE option)
{
    m_Link.AddUnitValueData(m_Parent, typeId, hasValue, quantity, value, option);
}

void CRevitLinkDataWriter::AddOptionalUnitValue(int typeId, bool hasValue, int quantity, double value, BYTE option)
{
    m_Link.AddOptionalUnitValueData(m_Parent, typeId, hasValue, quantity, value, option);
}

void CRevitLinkDataWriter::AddDualUnitValue(int primaryId, int secondaryId, bool hasValue, int quantity,
                                            double value, BYTE option)
{
    m_Link.AddDualUnitValueData(m_Parent, primaryId, secondaryId, hasValue, quantity, value, option);
}

void CRevitLinkDataWriter::AddOptionalDualUnitValue(int primaryId, int secondaryId, bool hasValue, int quantity,
                                                    double value, BYTE option)
{
    m_Link.AddOptionalDualUnitValueData(m_Parent, primaryId, secondaryId, hasValue, quantity, value, option);
}

void CRevitLinkDataWriter::AddDualUnitValues(int primaryId, int secondaryId, bool hasValue, int quantity,
                                             const std::vector<double>& values, BYTE option)
{
    m_Link.AddDualUnitValuesData(m_Parent, primaryId, secondaryId, hasValue, quantity, values, option);
}

void CRevitLinkDataWriter::AddFluid(int typeId, bool hasValue, const CFluid& fluid)
{
    m_Link.AddFluidData(m_Parent, typeId, hasValue, fluid);
}

void CRevitLinkDataWriter::AddVoltPhase(int typeId, bool hasValue, const CVoltPhase& supply)
{
    m_Link.AddVoltPhaseData(m_Parent, typeId, hasValue, supply);
}

void CRevitLinkDataWriter::AddVoltPhases(int typeId, bool hasValue, const std::vector<CVoltPhase>& supplies)
{
    m_Link.AddVoltPhasesData(m_Parent, typeId, hasValue, supplies);
}
