#include "ProjectTestSupport.h"

#include "floorplan/CFloorPlanOpening.h"
#include "floorplan/CFloorPlanRoom.h"
#include "floorplan/CFloorPlanWall.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/connectors/CDuct.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/connectors/CPipeSteam.h"
#include "model/connectors/CWiringControl.h"
#include "model/project/CCalculationHooks.h"
#include "model/project/CProjectObjectFactory.h"
#include "model/project/ProjectFileIO.h"
#include "model/project/ProjectImage.h"
#include "model/shapes/CProjectShapeLine.h"
#include "model/shapes/CProjectShapeRect.h"
#include "platform/CException.h"

#include <cstring>
#include <typeinfo>

using namespace projecttest;

namespace {

using Bytes = std::vector<BYTE>;

class ProjectFileTest : public ProjectTest {
protected:
    void SetUp() override
    {
        ProjectTest::SetUp();
        m_prompt = std::make_unique<CPromptServiceScope>(&m_scripted);
    }
    void TearDown() override
    {
        m_prompt.reset();
        ProjectTest::TearDown();
    }

    // A project holding one object of every kind the project file can hold
    // today, with settings away from their defaults.
    void Populate(CProject& p)
    {
        p.m_strName = "Round trip";
        p.m_dwFlags |= ProjectFlag_ShowConnectorArrows;
        p.m_nHunterCurveSystemType = 1;
        p.m_AnnotationTypeHiddenArray.push_back({0x1012, {3, 7}});
        p.m_CoordinationExportArray.Add(4);
        p.m_nASHRAE62DistributionHeating = 5;
        p.m_PipeServices[0].m_dWasteAllowance = 0.15;

        p.m_ComponentArray.Add(new CComponent(&p));
        p.m_ConnectorArray.Add(new CPipeHydronic(&p));
        p.m_ConnectorArray.Add(new CDuct(&p));
        p.m_ConnectorArray.Add(new CPipeSteam(&p));
        p.m_ConnectorArray.Add(new CWiringControlDigital(&p));
        p.m_FloorPlanWallArray.Add(new CFloorPlanWall(&p, CPointD(0, 0), CPointD(120, 0)));
        p.m_FloorPlanRoomArray.Add(new CFloorPlanRoom(&p));
        p.m_FloorPlanObjArray.Add(new CFloorPlanDoor(&p));
        p.m_FloorPlanObjArray.Add(new CFloorPlanWindow(&p));
        p.m_FloorPlanObjArray.Add(new CFloorPlanSkylight(&p));
        p.m_AnnotationArray.Add(new CAnnotationText(&p));
        p.m_AnnotationArray.Add(new CAnnotationProject(&p));
        p.m_ProjectShapeArray.Add(new CProjectShapeLine(&p));
        p.m_ProjectShapeArray.Add(new CProjectShapeCircle(&p));
        p.m_ControlsViewportArray.Add(new CControlsViewportSource(&p));
        p.m_PhysicalConnectionArray.Add(new CPhysicalConnection(&p));
        p.m_LinkedFileArray.Add(new CLinkedFileGbXML);
        p.m_RelatedDocumentArray.Add(new CRelatedDocument);
        p.m_RelatedDocumentTypeArray.Add(2);
        p.m_CostDataArray.Add(new CCostData(CCostData::Flag_UserDescription | CCostData::Flag_UserQuantity, "Crane", 1.0, 0.0));
        p.m_ElectricalDataArray.Add(new CElectricalData);
        p.m_ControlPointArray.Add(new CControlPoint);
        p.m_NoteArray.Add(new CNote("Check the pump", 1));
        p.m_PDFBackground.AddFile()->m_strPath = "/plans/level-1.pdf";
        CPDFMapping* page = p.m_PDFBackground.AddMapping();
        page->m_nColumn = 2;
        page->m_nPage = 3;
        page->SetHorizontalShift(-1.5);
        page->m_bRotation = 1;
    }

    // Runs the reader on bytes and returns the text the failure carried; empty
    // when the read succeeded.
    std::string ReadFailure(const Bytes& bytes)
    {
        CProject p(Document());
        try {
            ReadProjectImage(p, bytes);
        } catch (const CException& e) {
            // The format error appends the versions for diagnosis.
            std::string text = e.what();
            text = text.substr(0, text.find(" (stored "));
            return text.empty() ? "(exception)" : text;
        }
        return {};
    }

    // The position just after the first occurrence of the double's bytes.
    static size_t After(const Bytes& bytes, double marker)
    {
        BYTE pattern[8];
        std::memcpy(pattern, &marker, 8);
        for (size_t i = 0; i + 8 <= bytes.size(); ++i)
            if (std::memcmp(&bytes[i], pattern, 8) == 0)
                return i + 8;
        ADD_FAILURE() << "marker not found";
        return 0;
    }

    // The class-version entry of a class rewritten to another version.
    static void SetStoredVersion(Bytes& bytes, WORD classId, WORD version)
    {
        // The table is at the end: a DWORD count, then WORD id, WORD version.
        LONGLONG offset = 0;
        std::memcpy(&offset, bytes.data(), 8);
        DWORD count = 0;
        std::memcpy(&count, &bytes[static_cast<size_t>(offset)], 4);
        for (DWORD i = 0; i < count; ++i) {
            const size_t at = static_cast<size_t>(offset) + 4 + i * 4;
            WORD id = 0;
            std::memcpy(&id, &bytes[at], 2);
            if (id == classId)
                std::memcpy(&bytes[at + 2], &version, 2);
        }
    }

    CScriptedPrompt m_scripted;
    std::unique_ptr<CPromptServiceScope> m_prompt;
};

TEST_F(ProjectFileTest, SecondSaveIsByteIdenticalAndKeepsEveryObject)
{
    CProject original(Document());
    Populate(original);
    // Loading recalculates; a project is saved calculated.
    original.Calculate(1);
    const Bytes first = WriteProjectImage(original);

    CProject loaded(Document());
    ReadProjectImage(loaded, first);
    const Bytes second = WriteProjectImage(loaded);
    EXPECT_EQ(second.size(), first.size());
    const auto mismatch = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    EXPECT_TRUE(mismatch.first == first.end()) << "first difference at byte " << (mismatch.first - first.begin());

    EXPECT_EQ(loaded.m_strName, "Round trip");
    EXPECT_EQ(loaded.m_nHunterCurveSystemType, 1);
    EXPECT_EQ(loaded.m_nASHRAE62DistributionHeating, 5);
    EXPECT_FALSE(loaded.SettingsDiffer(original));
    const std::pair<const CObArray*, const CObArray*> arrays[] = {
        {&original.m_ComponentArray, &loaded.m_ComponentArray},
        {&original.m_ConnectorArray, &loaded.m_ConnectorArray},
        {&original.m_FloorPlanObjArray, &loaded.m_FloorPlanObjArray},
        {&original.m_AnnotationArray, &loaded.m_AnnotationArray},
        {&original.m_ProjectShapeArray, &loaded.m_ProjectShapeArray},
        {&original.m_LinkedFileArray, &loaded.m_LinkedFileArray},
    };
    for (const auto& [a, b] : arrays) {
        ASSERT_EQ(a->GetSize(), b->GetSize());
        for (INT_PTR i = 0; i < a->GetSize(); ++i)
            EXPECT_EQ(typeid(*a->GetAt(i)), typeid(*b->GetAt(i))) << i;
    }
    EXPECT_EQ(loaded.m_NoteArray.GetSize(), 1);
    EXPECT_FALSE(loaded.m_PDFBackground.IsDifferent(original.m_PDFBackground));
    EXPECT_EQ(loaded.m_BackgroundPageSpan, CSize(2, 1));
    EXPECT_EQ(loaded.m_ElectricalDataArray.GetSize(), 1);
    EXPECT_EQ(loaded.m_CostDataArray.GetSize(), 1);
    EXPECT_EQ(loaded.GetUndoLevelCount(), 1);
    EXPECT_FALSE(loaded.CanRedo());
}

TEST_F(ProjectFileTest, DamagedBackgroundPlacementCannotSpreadThePageGrid)
{
    CProject original(Document());
    original.m_PDFBackground.AddFile()->m_strPath = "/plans/site.pdf";
    original.m_PDFBackground.AddMapping()->m_nColumn = 2000000000;
    CProject loaded(Document());
    ReadProjectImage(loaded, WriteProjectImage(original));
    EXPECT_EQ(loaded.m_PDFBackground.m_mappingArray.GetSize(), 1);
    EXPECT_EQ(loaded.m_BackgroundPageSpan, CSize(100, 1));
}

TEST_F(ProjectFileTest, RedundantComponentYieldsASecondUnconnectedComponent)
{
    struct RedundantUnit : TestComponent, IRedundantComponent {
        BOOL HasRedundantSetting() const override { return TRUE; }
    };
    CProject p(Document());
    auto* unit = new RedundantUnit;
    unit->MoveTo(CPointD(4.0, 2.0));
    p.AddComponent(unit);
    p.m_dwConversionMessages = 0x10;
    p.AfterLoad();
    ASSERT_EQ(p.GetComponentCount(), 2);
    EXPECT_EQ(p.GetComponent(0), unit);
    EXPECT_EQ(p.GetComponent(1)->GetPosition(), CPointD(4.5, 2.5));
    EXPECT_FALSE(p.CanUndo()) << "the duplicate is part of the conversion";
    ASSERT_EQ(m_scripted.Texts().size(), 1u);
    EXPECT_EQ(m_scripted.Texts()[0], CProject::GetConversionNotice(0x10));
}

TEST_F(ProjectFileTest, EmptyProjectReadsBackEmpty)
{
    CProject original(Document());
    CProject loaded(Document());
    loaded.m_ComponentArray.Add(new CComponent(&loaded));
    ReadProjectImage(loaded, WriteProjectImage(original));
    EXPECT_EQ(loaded.GetComponentCount(), 0);
    EXPECT_EQ(loaded.GetObjectCount(), 0);
    EXPECT_EQ(loaded.GetScenarioCount(), 2);
    EXPECT_EQ(loaded.m_ScenarioDataArray.GetSize(), 2);
}

TEST_F(ProjectFileTest, VersionsOutsideTheReaderAreRefusedAsCProject)
{
    CProject p(Document());
    const Bytes good = WriteProjectImage(p);
    for (WORD version : {WORD{80}, WORD{0xFFFF}}) {
        Bytes bad = good;
        SetStoredVersion(bad, CProject::ClassId, version);
        EXPECT_EQ(ReadFailure(bad), "CProject") << version;
    }
    EXPECT_EQ(ReadFailure(good), "");
}

TEST_F(ProjectFileTest, ComponentCodesWithoutAClassAreRefused)
{
    CProject p(Document());
    p.m_ComponentArray.Add(new CComponent(&p));
    const Bytes good = WriteProjectImage(p);
    // The component's code follows the component count (1).
    size_t at = 0;
    for (size_t i = 0; i + 6 <= good.size(); ++i)
        if (good[i] == 1 && good[i + 1] == 0 && good[i + 2] == 0 && good[i + 3] == 0 && good[i + 4] == 0x00
            && good[i + 5] == 0x10) {
            at = i + 4;
            break;
        }
    ASSERT_NE(at, 0u);
    // Retired kinds, a part written by its host, codes outside the component
    // range and kinds not built yet.
    for (WORD code : {0x1091, 0x1039, 0x103D, 0x1043, 0x105A, 0x1073, 0x1098, 0x0FFF, 0x10B9, 0x1012}) {
        Bytes bad = good;
        bad[at] = static_cast<BYTE>(code & 0xFF);
        bad[at + 1] = static_cast<BYTE>(code >> 8);
        EXPECT_EQ(ReadFailure(bad), "CProject: m_ComponentArray: Unsupported Object Type") << std::hex << code;
    }
}

TEST_F(ProjectFileTest, HunterCurveListCountAboveFourIsRefused)
{
    CProject p(Document());
    p.m_DomesticPipeFixtureUnitsToFlowArray.RemoveAll();
    p.m_DomesticPipeFixtureUnitsToFlowArray.Add({9876.25, 1.0, 2.0});
    const Bytes good = WriteProjectImage(p);
    // Last row of the pipe table: fixture units, then the two flows.
    const size_t count = After(good, 9876.25) + 16;
    ASSERT_EQ(good[count], 4);
    Bytes bad = good;
    bad[count] = 5;
    EXPECT_EQ(ReadFailure(bad), "CProject: bCount > ProjectHunterCurveSystemType_Total");
}

TEST_F(ProjectFileTest, PipeBlockCountsAreLimitedByTheirTables)
{
    CProject p(Document());
    p.m_PipeServices[0].m_dWasteAllowance = 0.271828;
    const Bytes good = WriteProjectImage(p);
    const size_t materials = After(good, 0.271828);
    ASSERT_EQ(good[materials], 30);

    Bytes tooMany = good;
    tooMany[materials] = 31;
    EXPECT_EQ(ReadFailure(tooMany), "CProject: bCount > PipeDomesticMaterial_Total");

    // The first material: connection type byte, then its diameter rows.
    CProject probe(Document());
    const CProjectPipeService& domestic = probe.m_PipeServices[0];
    size_t at = materials + 1;
    const BYTE connection = good[at];
    EXPECT_EQ(connection, domestic.m_FittingConnectionType[0]);
    Bytes badConnection = good;
    badConnection[at] = 7;  // seven connection types: 0 to 6
    EXPECT_NE(ReadFailure(badConnection), "");
    ++at;
    at += 1 + static_cast<size_t>(domestic.m_DiameterData[0].GetSize()) * 24;
    at += 1 + domestic.m_DisallowSizes[0].size() * 8;
    ASSERT_EQ(good[at], domestic.m_CostSize[0].size());
    ASSERT_TRUE(domestic.m_CostSize[0].empty()) << "cost lines change the offsets below";
    ++at;
    ASSERT_EQ(good[at], 4);
    Bytes fittings = good;
    fittings[at] = 5;
    EXPECT_EQ(ReadFailure(fittings), "CProject: bFittingCostDataTotal > PipeDomesticFittingCostData_Total");
    ASSERT_EQ(good[at + 1], 7);
    Bytes types = good;
    types[at + 1] = 8;
    EXPECT_EQ(ReadFailure(types), "CProject: bFittingConnectionTypeTotal > PipeDomesticFittingConnectionType_Total");
}

TEST_F(ProjectFileTest, CoordinationWordKeepsBitsOutsideTheStoredMask)
{
    CProject original(Document());
    original.m_dwCoordinationMask = 0x1;
    original.m_dwCoordination = 0;
    CProject loaded(Document());
    ASSERT_EQ(loaded.m_dwCoordination, CProject::kDefaultCoordination);
    ReadProjectImage(loaded, WriteProjectImage(original));
    EXPECT_EQ(loaded.m_dwCoordination, CProject::kDefaultCoordination & ~1u);
    EXPECT_EQ(loaded.m_dwCoordinationMask, 0x3FFu);
}

TEST_F(ProjectFileTest, EnumerationsReadFromTheFileAreRangeChecked)
{
    // Drainage slope follows the Hunter-curve type in the option bytes.
    CProject p(Document());
    p.m_dGuideHorizontalSpacing = 31.4159;
    const Bytes good = WriteProjectImage(p);
    // Spacing, then the two level counts, then north, two switches, Hunter type, slope.
    const size_t north = After(good, 31.4159) + 8;
    const size_t hunter = north + 3;
    ASSERT_EQ(good[hunter], p.m_nHunterCurveSystemType);
    for (auto [offset, value] : {std::pair<size_t, BYTE>{north, 8}, {hunter, 4}, {hunter + 1, 4}}) {
        Bytes bad = good;
        bad[offset] = value;
        EXPECT_NE(ReadFailure(bad), "") << offset;
    }
}

TEST_F(ProjectFileTest, TruncatedFilesEndInAnErrorNotACrash)
{
    CProject original(Document());
    Populate(original);
    const Bytes good = WriteProjectImage(original);
    const size_t step = std::max<size_t>(1, good.size() / 300);
    for (size_t cut = 8; cut < good.size(); cut += step) {
        Bytes bad(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_NE(ReadFailure(bad), "") << cut;
    }
}

TEST_F(ProjectFileTest, MetricFilesSnapToStandardRatings)
{
    CProject p(Document());
    struct Case {
        double stored, expected;
    };
    double value = 0.4962;
    p.SnapMotorPowerToStandard(value);
    EXPECT_EQ(value, 0.4962) << "inch-pound values are never snapped";

    p.SetFlag(ProjectFlag_MetricUnits, TRUE);
    p.ApplyUnitSystemFlags();
    for (const Case& c : {Case{0.3729, 0.3729}, Case{0.4962, 0.5}, Case{0.75, 0.75}}) {
        double hp = c.stored;
        p.SnapMotorPowerToStandard(hp);
        EXPECT_DOUBLE_EQ(hp, c.expected) << c.stored;
    }
    for (const Case& c : {Case{0.6299, 0.6299}, Case{0.59, 0.5}, Case{1.0, 1.0}}) {
        EXPECT_DOUBLE_EQ(p.SnapPipeSizeToStandard(c.stored), c.expected) << c.stored;
    }
}

TEST_F(ProjectFileTest, ConversionNoticesFollowTheFixedOrder)
{
    RecordingHost host;
    CProject p(Document(), TRUE, &host);
    p.m_dwConversionMessages = 0x800 | 0x1 | 0x200;
    p.AfterLoad();
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[0], CProject::GetConversionNotice(0x800));
    EXPECT_EQ(host.messages[1], CProject::GetConversionNotice(0x1));
    EXPECT_EQ(host.messages[2], CProject::GetConversionNotice(0x200));

    host.messages.clear();
    CProject quiet(Document(), TRUE, &host);
    quiet.AfterLoad();
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ProjectFileTest, EconomizerConversionAddsAnEconomizerScenario)
{
    RecordingHost host;
    CProject p(Document(), TRUE, &host);
    p.m_dwConversionMessages = 0x400 | 0x800;
    p.AfterLoad();
    ASSERT_EQ(p.GetScenarioCount(), 3);
    EXPECT_EQ(p.GetScenario(2)->GetDescription(), "Economizer");
    EXPECT_EQ(p.GetScenario(2)->GetKind(), CScenario::Kind_Economizer);
    EXPECT_EQ(p.m_ScenarioDataArray.GetSize(), 3);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], CProject::GetConversionNotice(0x400));
    EXPECT_EQ(host.messages[1], CProject::GetConversionNotice(0x800));
}

TEST_F(ProjectFileTest, OrphanComponentAnnotationsGoTextAnnotationsStay)
{
    CProject p(Document());
    p.m_AnnotationArray.Add(new CAnnotationComponent(&p));
    p.m_AnnotationArray.Add(new CAnnotationText(&p));
    p.RemoveOrphanAnnotations();
    ASSERT_EQ(p.GetAnnotationCount(), 1);
    EXPECT_NE(dynamic_cast<CAnnotationText*>(p.m_AnnotationArray.GetAt(0)), nullptr);
}

}  // namespace

namespace {

class OlderProjectFileTest : public ProjectFileTest {
protected:
    // Writes the project in the layout of a version and reads it back.
    std::unique_ptr<CProject> ThroughVersion(CProject& source, WORD version)
    {
        auto loaded = std::make_unique<CProject>(Document());
        ReadProjectImage(*loaded, WriteProjectImageAtVersion(source, version));
        return loaded;
    }
};

TEST_F(OlderProjectFileTest, EveryVersionReadsWhatItsLayoutHolds)
{
    CProject source(Document());
    Populate(source);
    for (int v = 0; v <= CProject::CurrentVersion; ++v) {
        CProject loaded(Document());
        EXPECT_NO_THROW(ReadProjectImage(loaded, WriteProjectImageAtVersion(source, static_cast<WORD>(v)))) << v;
        EXPECT_EQ(loaded.m_strName, "Round trip") << v;
        EXPECT_GE(loaded.GetScenarioCount(), 2) << v;
    }
}

TEST_F(OlderProjectFileTest, Version72GetsTheTwoDefaultScenariosAndItsWeatherRecords)
{
    CProject source(Document());
    // Weather of the station table would replace the stored states.
    source.m_bUseASHRAEWeatherData = 0;
    source.m_ScenarioArray[0]->SetDescription("Renamed");
    source.m_ScenarioDataArray[0].m_Outdoor = CPsychrometricData(-5.0, CPsychrometricData::kRelativeHumidity, 0.6);
    source.m_EconomizerOutdoor = CPsychrometricData(55.0, CPsychrometricData::kRelativeHumidity, 0.3);
    const auto loaded = ThroughVersion(source, 72);
    ASSERT_EQ(loaded->GetScenarioCount(), 2);
    EXPECT_EQ(loaded->GetScenario(0)->GetKind(), CScenario::Kind_WinterHeating);
    EXPECT_EQ(loaded->GetScenario(0)->GetDescription(), CScenario::GetTypeName(CScenario::Kind_WinterHeating));
    EXPECT_EQ(loaded->GetScenario(1)->GetKind(), CScenario::Kind_SummerCooling);
    EXPECT_EQ(loaded->m_ScenarioDataArray.GetSize(), 2);
    EXPECT_EQ(loaded->m_ScenarioDataArray[0].m_Outdoor, source.m_ScenarioDataArray[0].m_Outdoor);
    EXPECT_EQ(loaded->m_WinterOutdoor, source.m_ScenarioDataArray[0].m_Outdoor);
    EXPECT_EQ(loaded->m_ScenarioDataArray[0].m_Outdoor.GetDryBulb(), -5.0);
    CProject fresh(Document());
    EXPECT_EQ(loaded->m_EconomizerOutdoor, fresh.m_EconomizerOutdoor);
}

TEST_F(OlderProjectFileTest, EconomizerAirOfVersions73To78IsReset)
{
    CProject source(Document());
    source.m_EconomizerOutdoor = CPsychrometricData(55.0, CPsychrometricData::kRelativeHumidity, 0.3);
    const CPsychrometricData reset(50.0, CPsychrometricData::kRelativeHumidity, 0.5);
    EXPECT_EQ(ThroughVersion(source, 73)->m_EconomizerOutdoor, reset);
    EXPECT_EQ(ThroughVersion(source, 78)->m_EconomizerOutdoor, reset);
    EXPECT_EQ(ThroughVersion(source, 79)->m_EconomizerOutdoor, source.m_EconomizerOutdoor);
}

TEST_F(OlderProjectFileTest, SecondOptionWordOfVersions46To57)
{
    struct Case {
        WORD version;
        DWORD stored, expected;
    };
    const DWORD fresh = CProject(Document()).m_dwFlags2;
    for (const Case& c : {Case{46, 0x8, 0x4}, Case{46, 0x3, 0x7}, Case{50, 0x8, 0xC}, Case{57, 0x0, 0x4},
                          Case{58, 0x8, 0x8}, Case{45, 0x3, fresh}}) {
        CProject source(Document());
        source.m_dwFlags2 = c.stored;
        EXPECT_EQ(ThroughVersion(source, c.version)->m_dwFlags2, c.expected) << c.version;
    }
}

TEST_F(OlderProjectFileTest, Version17FanCoilsRunOnTheSmallMotorSupplyAndLaterFontsKeepDefaults)
{
    CProject source(Document());
    source.m_SmallMotorSupply = CVoltPhase(208, 1);
    source.m_EquipmentSupply[1] = CVoltPhase(460, 3);
    source.m_Fonts[3].SetPointSize(31.0);
    source.m_Fonts[12].SetPointSize(31.0);
    source.m_Fonts[0].SetPointSize(31.0);
    const auto loaded = ThroughVersion(source, 17);
    CProject fresh(Document());
    EXPECT_EQ(loaded->m_EquipmentSupply[1], loaded->m_SmallMotorSupply);
    EXPECT_EQ(loaded->m_Fonts[3], fresh.m_Fonts[3]);
    EXPECT_EQ(loaded->m_Fonts[12], fresh.m_Fonts[12]);
    EXPECT_EQ(loaded->m_Fonts[0], source.m_Fonts[0]);
}

TEST_F(OlderProjectFileTest, Version26JoinsTheTwoOneFieldProjectAnnotations)
{
    CProject source(Document());
    for (WORD field : {WORD{0}, WORD{1}}) {
        auto* a = new CAnnotationProject(&source);
        a->m_Fields.RemoveAll();
        a->m_Fields.Add(field);
        source.m_AnnotationArray.Add(a);
    }
    const auto loaded = ThroughVersion(source, 26);
    ASSERT_EQ(loaded->GetAnnotationCount(), 1);
    auto* joined = dynamic_cast<CAnnotationProject*>(loaded->m_AnnotationArray.GetAt(0));
    ASSERT_NE(joined, nullptr);
    ASSERT_EQ(joined->m_Fields.GetSize(), 2);
    EXPECT_EQ(joined->m_Fields[1], 1);
    EXPECT_EQ(ThroughVersion(source, 27)->GetAnnotationCount(), 2);

    // The joined annotation shows other fields now: its text is rebuilt after
    // the load even when the project calculates by hand.
    EXPECT_TRUE(loaded->m_bRefreshAnnotationTexts);
    EXPECT_FALSE(ThroughVersion(source, 27)->m_bRefreshAnnotationTexts);
}

TEST_F(OlderProjectFileTest, OldSettingsOrderHoldsItsDroppedItemsByVersion)
{
    using ProjectFileIO::CountOldSettingsItems;
    EXPECT_GT(CountOldSettingsItems(22, 'b'), 100);
    EXPECT_EQ(CountOldSettingsItems(23, 'b'), 0);
    EXPECT_EQ(CountOldSettingsItems(60, 's'), 8);
    EXPECT_EQ(CountOldSettingsItems(61, 's'), 12);
}

TEST(ProjectFileDiameterMerge, StoredRowsFollowTheBuiltInSizes)
{
    auto table = [](std::initializer_list<CPipeDiameterData> rows) {
        CPipeDiameterDataArray a;
        for (const CPipeDiameterData& r : rows)
            a.Add(r);
        return a;
    };
    const CPipeDiameterDataArray builtIn = table({{0.5, 20, 1}, {0.75, 20, 1}, {1.0, 21, 2}});
    struct Case {
        const char* what;
        CPipeDiameterDataArray stored;
        CPipeDiameterDataArray expected;
    };
    const Case cases[] = {
        {"lengths of 0.05 are not set, 0.2 is", table({{0.5, 0.05, 0.2}, {0.75, 0.2, 0}, {1.0, 30, 3}}),
         table({{0.5, 20, 0.2}, {0.75, 0.2, 1}, {1.0, 30, 3}})},
        {"a size the program lacks goes", table({{0.5, 10, 1}, {0.625, 10, 1}, {0.75, 10, 1}}),
         table({{0.5, 10, 1}, {0.75, 10, 1}})},
        {"a missing size comes in", table({{0.5, 10, 1}, {1.0, 10, 1}}),
         table({{0.5, 10, 1}, {0.75, 20, 1}, {1.0, 10, 1}})},
        {"rows past the built-in end stay", table({{0.5, 10, 1}, {0.75, 10, 1}, {1.0, 10, 1}, {1.25, 10, 1}}),
         table({{0.5, 10, 1}, {0.75, 10, 1}, {1.0, 10, 1}, {1.25, 10, 1}})},
        {"built-in rows past the stored end are not added", table({{0.5, 10, 1}}), table({{0.5, 10, 1}})},
    };
    for (const Case& c : cases) {
        CPipeDiameterDataArray stored;
        stored.Copy(c.stored);
        ProjectFileIO::MergeDiameterTable(stored, builtIn);
        ASSERT_EQ(stored.GetSize(), c.expected.GetSize()) << c.what;
        for (INT_PTR i = 0; i < stored.GetSize(); ++i)
            EXPECT_EQ(stored[i], c.expected[i]) << c.what << " row " << i;
    }
}

TEST_F(OlderProjectFileTest, OldCoordinationExportsConvert)
{
    struct Case {
        BYTE type, format;
        std::vector<BYTE> codes;
    };
    for (const Case& c : {Case{1, 5, {2, 1}}, Case{1, 0, {2}}, Case{1, 2, {1}}, Case{1, 3, {}}, Case{5, 3, {15}},
                          Case{12, 4, {14, 13}}, Case{13, 0, {}}}) {
        CProject p(Document());
        p.m_CoordinationExportArray.RemoveAll();
        ProjectFileIO::EnableOldCoordinationExport(p, c.type, 1, c.format);
        std::vector<BYTE> got(p.m_CoordinationExportArray.GetData(),
                              p.m_CoordinationExportArray.GetData() + p.m_CoordinationExportArray.GetSize());
        std::sort(got.begin(), got.end());
        std::vector<BYTE> want = c.codes;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << int(c.type) << "/" << int(c.format);
    }
    CProject off(Document());
    off.m_CoordinationExportArray.RemoveAll();
    ProjectFileIO::EnableOldCoordinationExport(off, 1, 0, 5);
    EXPECT_EQ(off.m_CoordinationExportArray.GetSize(), 0);
}

}  // namespace
