#include "app/CRevitLink.h"

#include "AppTestSupport.h"

#include "model/component/CComponent.h"
#include "model/units/CUnitFormatter.h"
#include "model/values/CFluid.h"
#include "model/values/CVoltPhase.h"

#include <QProcess>
#include <QTemporaryDir>

#include <map>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct FakeComponent {
    CString type;
    CString id;
    CString revit;
};

class FakeSource : public IRevitLinkSource {
public:
    std::vector<FakeComponent> components;
    int changes = 0;

    int GetComponentCount() const override { return static_cast<int>(components.size()); }
    const void* GetComponentKey(int i) const override { return &components[static_cast<size_t>(i)]; }
    CString GetFullTypeName(int i) const override { return components[static_cast<size_t>(i)].type; }
    CString GetIdentification(int i) const override { return components[static_cast<size_t>(i)].id; }
    CString GetRevitUniqueId(int i) const override { return components[static_cast<size_t>(i)].revit; }
    void SetRevitUniqueId(int i, const CString& id) override
    {
        components[static_cast<size_t>(i)].revit = id;
        ++changes;
    }
    void WriteRevitData(int i, pugi::xml_node& parent) const override
    {
        AddRevitData(parent, 65536 + i, true, "Yes");
    }
    bool ShowsDualUnits() const override { return dual; }
    bool Uses50Hz() const override { return hz50; }
    bool hz50 = false;
    bool dual = false;
    std::vector<CString> GetExportPaths(int) const override { return {}; }
    CString GetPathName() const override { return "/projects/Plant.orp"; }

    // Related components: pairs by index into components.
    bool consolidate = false;
    std::vector<std::pair<size_t, size_t>> pairs;
    bool ConsolidatesRelatedComponents() const override { return consolidate; }
    CRevitHostPairs GetHostPairs() const override
    {
        CRevitHostPairs keys;
        for (const auto& [host, associated] : pairs)
            keys.emplace_back(&components[host], &components[associated]);
        return keys;
    }
    bool WriteAssociatedRevitData(const void* key, pugi::xml_node& parent) const override
    {
        const auto* c = static_cast<const FakeComponent*>(key);
        AddRevitDataYes(parent, 65600);
        AddRevitData(parent, 262, true, c->id.GetString());
        AddRevitData(parent, 500, true, c->type.GetString());
        return true;
    }
};

class Reports : public IRevitLinkReports {
public:
    std::vector<std::string> lines;
    void ReportStatus(const CString& t) override { lines.push_back("Status: " + std::string(t.GetString())); }
    void ReportReceived(const CString& t) override { lines.push_back("Received: " + std::string(t.GetString())); }
    void ReportSent(const CString& t) override { lines.push_back("Sent: " + std::string(t.GetString())); }
};

// Runs the Revit peer with one request and lets the link answer it; gives
// the peer's exit code and the reply it printed.
struct Exchange {
    int exitCode = -1;
    std::string reply;
};

Exchange RunExchange(CRevitLink& link, Reports& reports, const std::string& request, int blockSize = 65536)
{
    QTemporaryDir dir;
    const QString requestFile = dir.path() + QStringLiteral("/request.xml");
    {
        QFile f(requestFile);
        f.open(QIODevice::WriteOnly);
        f.write(request.data(), static_cast<qint64>(request.size()));
    }
    QProcess peer;
    peer.start(QStringLiteral(ORVANE_REVIT_PEER), {QString::number(blockSize), requestFile, QStringLiteral("20000")});
    Exchange ex;
    EXPECT_TRUE(peer.waitForStarted(10000));
    EXPECT_TRUE(peer.waitForReadyRead(10000)); // "READY": the request waits in the block
    EXPECT_TRUE(peer.readLine().startsWith("READY"));
    EXPECT_TRUE(link.IsRequestPending());
    EXPECT_TRUE(link.OpenBlock());
    EXPECT_FALSE(link.ProcessRequest(&reports));
    EXPECT_TRUE(peer.waitForFinished(20000));
    ex.exitCode = peer.exitCode();
    ex.reply = peer.readAllStandardOutput().toStdString();
    // The peer ended the link: the next pass notices and lets go of the block.
    EXPECT_TRUE(link.ProcessRequest(&reports));
    EXPECT_FALSE(link.IsBlockOpen());
    return ex;
}

class RevitLink : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureQApplication();
        // A block of this test run alone, so that runs side by side never meet.
        qputenv("ORVANE_REVIT_BLOCK", QByteArray("/RevitORVN-test-") + QByteArray::number(::getpid()));
        m_Source.components = {{"Pump, Inline", "P-1", ""}, {"Boiler, Condensing", "B-1", "rvt-7"}};
    }
    FakeSource m_Source;
    Reports m_Reports;
};

TEST_F(RevitLink, GetEquipmentListsComponentsWithSessionIds)
{
    CRevitLink link(&m_Source);
    const Exchange ex = RunExchange(link, m_Reports, "<RevitRequest><GetEquipment/></RevitRequest>");
    ASSERT_EQ(ex.exitCode, 0) << ex.reply;
    EXPECT_EQ(ex.reply.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << ex.reply;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(ex.reply.c_str()));
    pugi::xml_node components = doc.child("ORVNResponse").child("GetEquipment").child("Components");
    std::vector<pugi::xml_node> list(components.children("Component").begin(), components.children("Component").end());
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[0].child_value("EquipmentDesc"), "Pump, Inline");
    EXPECT_STREQ(list[0].child_value("ID"), "P-1");
    EXPECT_STREQ(list[0].child_value("ORVNUnique"), "1");
    EXPECT_STREQ(list[0].child_value("RevitUnique"), "");
    EXPECT_STREQ(list[1].child_value("ORVNUnique"), "2");
    EXPECT_STREQ(list[1].child_value("RevitUnique"), "rvt-7");
    const std::vector<std::string> expected = {"Received: Request to get equipment list",
                                               "Sent: Response to get equipment list request"};
    EXPECT_EQ(m_Reports.lines, expected);
}

TEST_F(RevitLink, MapEquipmentSetsTheRevitIdOnlyForAnExactMatch)
{
    CRevitLink link(&m_Source);
    RunExchange(link, m_Reports, "<RevitRequest><GetEquipment/></RevitRequest>");
    Exchange ex = RunExchange(link, m_Reports,
                              "<RevitRequest><MapEquipment><Component><EquipmentDesc> Pump, Inline </EquipmentDesc>"
                              "<ID>P-1</ID><ORVNUnique>1</ORVNUnique><RevitUnique>\tabc-123\n</RevitUnique>"
                              "</Component></MapEquipment></RevitRequest>");
    ASSERT_EQ(ex.exitCode, 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(ex.reply.c_str()));
    EXPECT_TRUE(doc.child("ORVNResponse").child("MapEquipment").child("Success"));
    EXPECT_EQ(m_Source.components[0].revit, CString("abc-123"));

    // A description that differs from the component's full type name.
    ex = RunExchange(link, m_Reports,
                     "<RevitRequest><MapEquipment><Component><EquipmentDesc>Pump</EquipmentDesc><ID>P-1</ID>"
                     "<ORVNUnique>1</ORVNUnique><RevitUnique>zzz</RevitUnique></Component></MapEquipment></RevitRequest>");
    ASSERT_TRUE(doc.load_string(ex.reply.c_str()));
    EXPECT_TRUE(doc.child("ORVNResponse").child("MapEquipment").child("Error"));
    EXPECT_EQ(m_Source.components[0].revit, CString("abc-123"));
    EXPECT_EQ(m_Source.changes, 1);
}

TEST_F(RevitLink, ReplyTooLargeForTheBlockIsDroppedAndTheStatusCleared)
{
    for (int i = 0; i < 50; ++i)
        m_Source.components.push_back({"Fan Coil", CString("FC-") + CString(std::to_string(i).c_str()), ""});
    CRevitLink link(&m_Source);
    const std::string request = "<RevitRequest><GetEquipment/></RevitRequest>";
    const Exchange ex = RunExchange(link, m_Reports, request, static_cast<int>(request.size()) + 64);
    EXPECT_EQ(ex.exitCode, 3); // the peer saw status 0 and no reply
}

TEST_F(RevitLink, UnknownDocumentsAndKindsAreReportedOrSkipped)
{
    CRevitLink link(&m_Source);
    Exchange ex = RunExchange(link, m_Reports, "<Other/>");
    EXPECT_EQ(ex.exitCode, 3);
    ASSERT_FALSE(m_Reports.lines.empty());
    EXPECT_EQ(m_Reports.lines.front(), "Received: Unknown request: Other");
    m_Reports.lines.clear();
    ex = RunExchange(link, m_Reports, "<RevitRequest><Nothing/></RevitRequest>");
    EXPECT_EQ(ex.exitCode, 3);
    EXPECT_TRUE(m_Reports.lines.empty());
}

TEST_F(RevitLink, TransferDataAndFileListsAnswerForThePairedComponents)
{
    CRevitLink link(&m_Source);
    Exchange ex = RunExchange(link, m_Reports, "<RevitRequest><TransferData/></RevitRequest>");
    ASSERT_EQ(ex.exitCode, 0);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(ex.reply.c_str()));
    pugi::xml_node transfer = doc.child("ORVNResponse").child("TransferData");
    EXPECT_STREQ(transfer.child("Project").child("Data").attribute("typeID").value(), "268435456");
    EXPECT_STREQ(transfer.child("Project").child_value("Data"), "No");
    std::vector<pugi::xml_node> list(transfer.child("Components").children("Component").begin(),
                                     transfer.child("Components").children("Component").end());
    ASSERT_EQ(list.size(), 1u); // only the component that Revit knows
    EXPECT_STREQ(list[0].child_value("RevitUnique"), "rvt-7");
    EXPECT_STREQ(list[0].child("Data").attribute("typeID").value(), "65537");

    ex = RunExchange(link, m_Reports, "<RevitRequest><ImportSchematics/></RevitRequest>");
    ASSERT_TRUE(doc.load_string(ex.reply.c_str()));
    EXPECT_STREQ(doc.child("ORVNResponse").child("ImportSchematics").child("Filenames").attribute("prefixName").value(),
                 "Plant - Schematic");
}

TEST_F(RevitLink, ConsolidatedComponentsAnswerInsideTheirHost)
{
    m_Source.components.push_back({"Valve, Control", "V-1", "rvt-9"});
    m_Source.components.push_back({"Valve, Control", "V-2", ""});
    m_Source.pairs = {{1, 2}, {1, 3}};
    m_Source.consolidate = true;
    CRevitLink link(&m_Source);

    Exchange ex = RunExchange(link, m_Reports, "<RevitRequest><GetEquipment/></RevitRequest>");
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(ex.reply.c_str()));
    pugi::xml_node listed = doc.child("ORVNResponse").child("GetEquipment").child("Components");
    EXPECT_EQ(std::distance(listed.children("Component").begin(), listed.children("Component").end()), 2)
        << "the valves have no element of their own";

    ex = RunExchange(link, m_Reports, "<RevitRequest><TransferData/></RevitRequest>");
    ASSERT_TRUE(doc.load_string(ex.reply.c_str()));
    pugi::xml_node components = doc.child("ORVNResponse").child("TransferData").child("Components");
    std::vector<pugi::xml_node> list(components.children("Component").begin(), components.children("Component").end());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(list[0].child_value("RevitUnique"), "rvt-7");
    std::map<std::string, std::string> data;
    for (pugi::xml_node d : list[0].children("Data"))
        data[d.attribute("typeID").value()] = d.child_value();
    EXPECT_EQ(data["65537"], "Yes") << "the host's own data";
    EXPECT_EQ(data["65600"], "Yes");
    EXPECT_EQ(data["262"], "V-1, V-2") << "counted ids keep every entry";
    EXPECT_EQ(data["500"], "Valve, Control") << "equal values fold into one";

    // Without consolidation every component answers for itself.
    m_Source.consolidate = false;
    ex = RunExchange(link, m_Reports, "<RevitRequest><TransferData/></RevitRequest>");
    ASSERT_TRUE(doc.load_string(ex.reply.c_str()));
    components = doc.child("ORVNResponse").child("TransferData").child("Components");
    EXPECT_EQ(std::distance(components.children("Component").begin(), components.children("Component").end()), 2);
}

TEST_F(RevitLink, DuplicateRevitIdsStayOnlyWithTheFirstHolder)
{
    m_Source.components.push_back({"Fan", "F-1", "RVT-7"});
    m_Source.components.push_back({"Fan", "F-2", "other"});
    CRevitLink link(&m_Source);
    link.ClearDuplicateRevitIds();
    EXPECT_EQ(m_Source.components[1].revit, CString("rvt-7"));
    EXPECT_TRUE(m_Source.components[2].revit.IsEmpty());
    EXPECT_EQ(m_Source.components[3].revit, CString("other"));
    EXPECT_EQ(m_Source.changes, 1);
}

TEST_F(RevitLink, ABlockOthersMayWriteIsNotOpened)
{
    const CString name = CRevitLink::GetBlockName();
    ::shm_unlink(name.GetString());
    const int fd = ::shm_open(name.GetString(), O_RDWR | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 64), 0);
    ASSERT_EQ(::fchmod(fd, 0666), 0);
    CRevitLink link(&m_Source);
    EXPECT_FALSE(link.OpenBlock());
    ::close(fd);
    ::shm_unlink(name.GetString());
}

// The Data elements under a node as (type id, text) pairs.
std::vector<std::pair<int, std::string>> DataOf(const pugi::xml_node& node)
{
    std::vector<std::pair<int, std::string>> out;
    for (const pugi::xml_node& d : node.children("Data"))
        out.emplace_back(d.attribute("typeID").as_int(), d.text().get());
    return out;
}

TEST(RevitUnitWriters, DualElementsFollowTheProjectAndNotSetValuesAreEmpty)
{
    CUnitFormatter f{CUnitFormatter::NoLocale{}};
    f.SetPrimarySystem(0);
    f.SetSecondarySystem(1);
    char buf[200];
    auto fmt = [&](int system, int quantity, double v, bool fine) {
        f.SetCurrentSystem(system);
        f.FormatValueWithUnits(buf, sizeof buf, quantity, v, fine, true);
        f.SetCurrentSystem(0);
        return std::string(buf);
    };
    const std::string ip = fmt(0, 400, 75.0, true), si = fmt(1, 400, 75.0, false);
    ASSERT_NE(ip, si);
    for (bool dual : {false, true}) {
        SCOPED_TRACE(dual);
        FakeSource source;
        source.dual = dual;
        CRevitLink link(&source);
        link.SetUnitFormatter(&f);
        pugi::xml_document doc;
        pugi::xml_node n = doc.append_child("Values");
        link.AddDualUnitValueData(n, 10, 11, true, 400, 75.0, 1);
        link.AddOptionalDualUnitValueData(n, 12, 13, true, 400, ORVN_ValueNotSet, 1);
        link.AddDualUnitValuesData(n, 14, 15, true, 400, {75.0, 75.0}, 1);
        std::vector<std::pair<int, std::string>> expected = {{10, ip}};
        if (dual)
            expected.push_back({11, si});
        expected.push_back({12, ""});
        if (dual)
            expected.push_back({13, ""});
        expected.push_back({14, ip}); // equal values give one text
        if (dual)
            expected.push_back({15, si});
        EXPECT_EQ(DataOf(n), expected);
        EXPECT_EQ(f.GetCurrentSystem(), 0);
    }
}

TEST(RevitUnitWriters, OptionalValuesUseTheirQuantitysNotSetMarker)
{
    CUnitFormatter f{CUnitFormatter::NoLocale{}};
    FakeSource source;
    CRevitLink link(&source);
    link.SetUnitFormatter(&f);
    const struct {
        int quantity;
        double value;
        bool written;
    } cases[] = {{200, 1.0, false}, {200, 0.0, true}, {400, -999.0, false}, {1600, -998.0, false},
                 {1600, -999.0, true}, {300, 0.0, false}, {300, -999.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quantity);
        pugi::xml_document doc;
        pugi::xml_node n = doc.append_child("Values");
        link.AddOptionalUnitValueData(n, 1, true, c.quantity, c.value, 0);
        link.AddOptionalDualUnitValuesData(n, 2, 3, true, c.quantity, {c.value, c.value}, 0);
        const auto data = DataOf(n);
        ASSERT_EQ(data.size(), 2u);
        EXPECT_EQ(!data[0].second.empty(), c.written);
        EXPECT_EQ(!data[1].second.empty(), c.written);
    }
}

TEST(RevitUnitWriters, ValueListsCountRunsOfEqualNeighbours)
{
    CUnitFormatter f{CUnitFormatter::NoLocale{}};
    FakeSource source;
    CRevitLink link(&source);
    link.SetUnitFormatter(&f);
    char buf[200];
    auto fmt = [&](double v) {
        f.FormatValueWithUnits(buf, sizeof buf, 1305, v, false, true);
        return std::string(buf);
    };
    pugi::xml_document doc;
    pugi::xml_node n = doc.append_child("Values");
    link.AddDualUnitValueListData(n, 20, 21, true, {2, 2, 2, 5, 2}, 0);
    link.AddDualUnitValueListData(n, 22, 23, true, {}, 0);
    AddTextsData(n, 24, true, {"A", "B", "A"});
    const std::vector<std::pair<int, std::string>> expected = {
        {20, "3 @ " + fmt(2) + ", " + fmt(5) + ", " + fmt(2)}, {22, ""}, {24, "A B"}};
    EXPECT_EQ(DataOf(n), expected);
}

TEST(RevitDataArrays, ReadBackSkipsUnnumberedElementsAndTrims)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<C><EquipmentDesc>Coil</EquipmentDesc><Data typeID=\"1\">Coil</Data><Data>x</Data>"
                                "<Data typeID=\"-1\">y</Data><Data typeID=\"0042\"> \n 5 gpm\t</Data></C>"));
    CRevitDataArray data;
    CRevitLink::ParseDataElements(doc.child("C"), data);
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].m_nTypeId, 42);
    EXPECT_EQ(data[0].m_Values, std::vector<CString>{"5 gpm"});
}

TEST(RevitValueWriters, NumbersFluidsAndSupplies)
{
    FakeSource source;
    CRevitLink link(&source);
    pugi::xml_document doc;
    pugi::xml_node n = doc.append_child("C");
    AddRevitDataUIntIfNonZero(n, 10, true, 0);
    AddRevitDataUIntIfNonZero(n, 11, false, 7);
    AddRevitDataUIntIfNonZero(n, 12, true, 7);
    link.AddFluidData(n, 13, true, CFluid());
    CFluid glycol;
    glycol.SetType(CFluid::kPropyleneGlycol);
    glycol.SetConcentration(0.3);
    link.AddFluidData(n, 14, true, glycol);
    link.AddVoltPhaseData(n, 15, true, CVoltPhase(208, 3));
    link.AddVoltPhaseData(n, 16, true, CVoltPhase(0, 3));
    link.AddVoltPhasesData(n, 17, true, {CVoltPhase(460, 3), CVoltPhase(120, 1), CVoltPhase(460, 3)});
    source.hz50 = true;
    link.AddVoltPhaseData(n, 18, true, CVoltPhase(400, 3));
    const std::vector<std::pair<int, std::string>> expected = {
        {10, ""}, {11, ""}, {12, "7"}, {13, "Water"}, {14, "30% P Gly"}, {15, "208/3/60"}, {16, "N/A"},
        {17, "460/3/60 120/1/60"}, {18, "400/3/50"}};
    EXPECT_EQ(DataOf(n), expected);
}

// A component that serves another, as a control valve serves a coil.
class ServingComponent : public CComponent {
public:
    using CComponent::CComponent;
    CProjectDispObj* served = nullptr;
    CProjectDispObj* GetServedEquipment() override { return served; }
};

TEST(RevitHostPairs, ServedEquipmentPairsWithItsOutermostOwner)
{
    CComponent unit;
    CComponent coil(nullptr, &unit, 3);
    ServingComponent valve;
    valve.served = &coil;
    ServingComponent idle;
    CObArray components;
    for (CObject* c : std::initializer_list<CObject*>{&unit, &coil, &valve, &idle})
        components.Add(c);
    const CRevitHostPairs pairs = BuildRevitHostPairs(components);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].first, &unit) << "the coil's outermost owner hosts the valve";
    EXPECT_EQ(pairs[0].second, &valve);
}

TEST(RevitDataArrays, AssociatedComponentsConsolidatePerKind)
{
    auto make = [](int marker, const char* counted, const char* plain) {
        CRevitDataArray a;
        if (marker > 0)
            a.push_back({marker, {"Yes"}});
        a.push_back({262, {counted}});
        a.push_back({500, {plain}});
        return a;
    };
    std::vector<CRevitDataArray> arrays = {make(65540, "A", "same"), make(65541, "X", "other"),
                                           make(65540, "A", "same"), make(65540, "B", "same")};
    CRevitLink::GroupDataArrays(arrays);
    ASSERT_EQ(arrays.size(), 2u);
    pugi::xml_document doc;
    pugi::xml_node n = doc.append_child("Component");
    CRevitLink::WriteDataArray(n, arrays[0]);
    const std::vector<std::pair<int, std::string>> expected = {{65540, "Yes"}, {262, "A, A, B"}, {500, "same"}};
    EXPECT_EQ(DataOf(n), expected);

    std::vector<CRevitDataArray> unmarked = {make(0, "A", "p"), make(0, "B", "q")};
    CRevitLink::GroupDataArrays(unmarked);
    ASSERT_EQ(unmarked.size(), 1u);
    EXPECT_EQ(unmarked[0][1].m_Values, (std::vector<CString>{"p", "q"}));
}

} // namespace
