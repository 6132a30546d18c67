#include "model/display/CProjectDispObj.h"

#include "model/document/Serialization.h"
#include "tests/model/ModelTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace testsupport;
using ::testing::HasSubstr;

namespace {

// A kind with a settable abbreviation, quantity and identification style.
class TestObj : public CProjectDispObj {
public:
    explicit TestObj(CProjectServices* project = nullptr, const char* abbreviation = "P")
        : CProjectDispObj(project), m_abbreviation(abbreviation)
    {
    }
    CString GetTypeAbbreviation() override { return m_abbreviation; }
    CString GetTypeName() override { return m_typeName; }
    int GetQuantity() override { return m_quantity; }
    BOOL HasSingleIdentification() override { return m_single; }
    CRectD GetBounds() override { return m_bounds; }
    CRectD GetDrawBounds(BOOL) override { return m_bounds; }

    CString m_abbreviation;
    CString m_typeName = "Pump";
    int m_quantity = 1;
    BOOL m_single = FALSE;
    CRectD m_bounds;
};

Bytes StoreObject(CProjectDispObj& obj, CProjectServices* project = nullptr)
{
    TestFile file(project);
    return Store(file, [&](CArchive& ar, COrvaneFile* f) { obj.Serialize(ar, f); });
}

void LoadObject(CProjectDispObj& obj, const Bytes& bytes, WORD version, CProjectServices* project,
                WORD noteVersion = CNote::CurrentVersion)
{
    TestFile file(project);
    file.SetVersionTable({{CProjectDispObj::ClassId, version}, {CNote::ClassId, noteVersion}});
    const size_t left = Load(file, bytes, [&](CArchive& ar, COrvaneFile* f) { obj.Serialize(ar, f); });
    EXPECT_EQ(left, 0u);
}

} // namespace

TEST(CProjectDispObj, StoresVersion4FieldsAndNotesInOrder)
{
    TestObj obj;
    obj.SetDocumentFlags(0x1AB);
    obj.SetIdentification("AHU-1");
    obj.SetUserPrefix(TRUE, "AH");
    obj.SetPositionLocked(TRUE);
    obj.AddNote(new CNote("hi", 0x003));

    TestFile file;
    const Bytes bytes = Store(file, [&](CArchive& ar, COrvaneFile* f) { obj.Serialize(ar, f); });
    const Bytes expected = ByteBuilder()
                               .dw(0x1AB)
                               .b(1).s("AHU-1")
                               .b(1).s("AH")
                               .b(1)
                               .dw(1).w(37)              // one note, type code 37
                               .dw(0x003).s("hi").b(0).s("");
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(file.GetVersion(CProjectDispObj::ClassId), 4);
    EXPECT_EQ(file.GetVersion(CNote::ClassId), 5);
}

TEST(CProjectDispObj, SavingWithIdentificationFlagOffWritesEmptyTexts)
{
    TestObj obj;
    obj.SetIdentification("TYPED");
    obj.SetIdentification("");  // back to automatic; the text lingers until saved
    obj.SetUserPrefix(FALSE, "XX");
    EXPECT_EQ(obj.GetUserIdentification(), "TYPED");

    const Bytes expected = ByteBuilder().dw(0).b(0).s("").b(0).s("").b(0).dw(0);
    EXPECT_EQ(StoreObject(obj), expected);
    EXPECT_TRUE(obj.GetUserIdentification().IsEmpty());
}

TEST(CProjectDispObj, RoundTripKeepsEveryStoredField)
{
    TestProject project;
    TestObj obj(&project);
    obj.SetDocumentFlags(0x3FF);
    obj.SetIdentification("P-9");
    obj.SetUserPrefix(TRUE, "PX");
    obj.SetPositionLocked(TRUE);
    obj.AddNote(new CNote("line 1\nline 2", 0x31B));
    obj.AddNote(new CNote("second", 0x001));
    const Bytes bytes = StoreObject(obj, &project);

    TestObj back;
    LoadObject(back, bytes, 4, &project);
    EXPECT_FALSE(back.IsDifferent(obj));
    EXPECT_EQ(back.GetProject(), &project);
    EXPECT_EQ(back.GetNotes().GetSize(), 2);
}

TEST(CProjectDispObj, OlderVersionsLoadIntoTheCurrentForm)
{
    TestProject project;
    struct Case {
        WORD version;
        Bytes bytes;
        DWORD flags;
        const char* identification;  // null: no user identification
        const char* prefix;
        bool locked;
        int notes;
    };
    const Case cases[] = {
        {0, {}, 0, nullptr, nullptr, false, 0},
        {1, ByteBuilder().dw(0x005), 0x005, nullptr, nullptr, false, 0},
        {2, ByteBuilder().dw(0x001).b(1).s("V-2").dw(1).w(37).dw(0x001).s("n").b(0).s(""), 0x001, "V-2",
         nullptr, false, 1},
        {3, ByteBuilder().dw(0x002).b(0).s("").b(1).s("PR").dw(0), 0x002, nullptr, "PR", false, 0},
        {4, ByteBuilder().dw(0x002).b(0).s("").b(0).s("").b(1).dw(0), 0x002, nullptr, nullptr, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        TestObj obj;
        LoadObject(obj, c.bytes, c.version, &project);
        EXPECT_EQ(obj.GetDocumentFlags(), c.flags);
        EXPECT_EQ(obj.HasUserIdentification(), c.identification != nullptr);
        if (c.identification) {
            EXPECT_EQ(obj.GetUserIdentification(), c.identification);
        }
        EXPECT_EQ(obj.HasUserPrefix(), c.prefix != nullptr);
        if (c.prefix) {
            EXPECT_EQ(obj.GetUserPrefix(), c.prefix);
        }
        EXPECT_EQ(obj.IsPositionLocked(), c.locked);
        EXPECT_EQ(obj.GetNotes().GetSize(), c.notes);
    }
}

TEST(CProjectDispObj, DocumentBitsOutsideTheWritersMaskKeepTheirDefaults)
{
    TestProject project;
    project.knownMask = 0x00F;
    TestObj obj;
    obj.SetDocumentFlags(0x1A0);  // the kind's defaults
    LoadObject(obj, ByteBuilder().dw(0x3F5), 1, &project);
    EXPECT_EQ(obj.GetDocumentFlags(), 0x1A5u);
}

TEST(CProjectDispObj, DocumentBitsAreDroppedWithoutAProject)
{
    TestObj obj;
    obj.SetDocumentFlags(0x1A0);
    LoadObject(obj, ByteBuilder().dw(0x3F5), 1, nullptr);
    EXPECT_EQ(obj.GetDocumentFlags(), 0x1A0u);
}

TEST(CProjectDispObj, LoadRejectsAForeignNoteCode)
{
    PromptGuard guard;
    TestObj obj;
    const Bytes bytes = ByteBuilder().dw(0).b(0).s("").b(0).s("").b(0).dw(1).w(38);
    try {
        LoadObject(obj, bytes, 4, nullptr);
        FAIL() << "a note code of 38 must stop the load";
    } catch (const CUserException& e) {
        EXPECT_THAT(e.what(), HasSubstr("CProjectDispObj: m_NoteArray: Unsupported Object Type"));
    }
    EXPECT_EQ(guard.prompt.Records().size(), 1u);
}

TEST(CProjectDispObj, LoadRejectsNewerOrMissingVersions)
{
    PromptGuard guard;
    for (WORD version : {WORD(5), WORD(0xFFFF)}) {
        TestObj obj;
        try {
            LoadObject(obj, ByteBuilder().dw(0), version, nullptr);
            FAIL();
        } catch (const CUserException& e) {
            EXPECT_THAT(e.what(), HasSubstr("CProjectDispObj"));
        }
    }
}

TEST(CProjectDispObj, LoadRejectsANoteCountLargerThanTheStream)
{
    PromptGuard guard;
    TestObj obj;
    const Bytes bytes = ByteBuilder().dw(0).b(0).s("").b(0).s("").b(0).dw(0x7FFFFFFF).w(37);
    EXPECT_THROW(LoadObject(obj, bytes, 4, nullptr), CArchiveException);
    EXPECT_EQ(obj.GetNotes().GetSize(), 0);
}

TEST(CProjectDispObj, CopyAndComparisonFollowTheConventions)
{
    TestProject project;
    TestObj a(&project);
    a.SetObjectType(0x1234);
    a.SetDocumentFlags(3);
    a.SetSupportedDocuments(0x1AB);
    a.SetIdentification("A-1");
    a.AddNote(new CNote("x", 1));
    a.SetScale(2.0);

    TestObj b;
    b = a;
    EXPECT_EQ(b.GetObjectType(), 0x1234);
    EXPECT_EQ(b.GetSupportedDocuments(), 0x1ABu);
    EXPECT_EQ(b.GetProject(), &project);
    EXPECT_EQ(b.GetScale(), 2.0);
    EXPECT_FALSE(b.IsDifferent(a));
    EXPECT_NE(b.GetNotes().GetAt(0), a.GetNotes().GetAt(0));  // deep copy

    TestObj c(a);
    c.GetNotes().GetAt(0)->SetText("y");
    EXPECT_TRUE(c.IsDifferent(a));

    // Not compared: type code, supported documents, project, scale.
    TestObj d(a);
    d.SetObjectType(1);
    d.SetSupportedDocuments(0);
    d.SetScale(5);
    EXPECT_FALSE(d.IsDifferent(a));

    // Texts are compared only while their flags are set.
    TestObj e(a), f(a);
    e.SetUserPrefix(FALSE, "one");
    f.SetUserPrefix(FALSE, "two");
    EXPECT_FALSE(e.IsDifferent(f));
    e.SetIdentification("a-1");
    EXPECT_TRUE(e.IsDifferent(f));
}

// --- identification -----------------------------------------------------------

TEST(CProjectDispObjIdentification, UserIdentificationWinsForEveryUnit)
{
    TestObj obj;
    obj.m_quantity = 3;
    obj.SetIdentification("MY-TAG");
    EXPECT_EQ(obj.GetIdentification(-1), "MY-TAG");
    EXPECT_EQ(obj.GetIdentification(2), "MY-TAG");
}

TEST(CProjectDispObjIdentification, MultiUnitObjectsWithoutHost)
{
    TestProject project;
    TestObj obj(&project);
    obj.m_quantity = 3;
    project.sequence[&obj] = 4;
    EXPECT_EQ(obj.GetIdentification(-1), "P-4, P-5, P-6");
    EXPECT_EQ(obj.GetIdentification(1), "P-5");
    EXPECT_EQ(obj.GetIdentification(7), "P-6");  // beyond the quantity: the last unit
    obj.m_single = TRUE;
    EXPECT_EQ(obj.GetIdentification(-1), "P-4");
}

TEST(CProjectDispObjIdentification, PartsAreNumberedPerHost)
{
    TestProject project;
    TestObj pump(&project, "P");
    TestObj drive1(&project, "VFD"), drive2(&project, "VFD");
    project.sequence[&pump] = 5;
    project.host[&drive1] = &pump;
    project.host[&drive2] = &pump;

    // A single drive on the host.
    EXPECT_EQ(drive1.GetIdentification(-1), "VFD-5");

    // Two drives on one host.
    project.count[&drive1] = 2;
    project.count[&drive2] = 2;
    project.sequence[&drive1] = 1;
    project.sequence[&drive2] = 2;
    EXPECT_EQ(drive1.GetIdentification(-1), "VFD-5.1");
    EXPECT_EQ(drive2.GetIdentification(-1), "VFD-5.2");

    // A host with a user identification lends it to its parts.
    pump.SetIdentification("CHW-PUMP");
    EXPECT_EQ(drive2.GetIdentification(-1), "VFD-CHW-PUMP.2");
    drive2.m_single = TRUE;
    EXPECT_EQ(drive2.GetIdentification(-1), "VFD-CHW-PUMP.2");
    project.count[&drive2] = 1;
    EXPECT_EQ(drive2.GetIdentification(-1), "VFD-CHW-PUMP");
}

TEST(CProjectDispObjIdentification, PrefixRules)
{
    TestObj obj;
    obj.SetUserPrefix(TRUE, "");  // set but empty: the type abbreviation
    EXPECT_EQ(obj.GetIdentificationPrefix(), "P");
    obj.SetUserPrefix(TRUE, "AHU");
    obj.m_single = TRUE;
    EXPECT_EQ(obj.GetIdentification(-1), "AHU-1");  // no project: sequence 1
    obj.SetUserPrefix(TRUE, "100%");  // taken literally, never as a format
    EXPECT_EQ(obj.GetIdentification(-1), "100%-1");
}

TEST(CProjectDispObjIdentification, ZeroQuantityGivesAnEmptyList)
{
    TestObj obj;
    obj.m_quantity = 0;
    EXPECT_EQ(obj.GetIdentification(-1), "");
}

TEST(CProjectDispObjIdentification, AnObjectThatIsItsOwnHostIsNumberedAlone)
{
    TestProject project;
    TestObj obj(&project);
    project.host[&obj] = &obj;  // a cycle read from a damaged file
    project.sequence[&obj] = 3;
    EXPECT_EQ(obj.GetIdentification(0), "P-3");
}

TEST(CProjectDispObjIdentification, JoinAndSortIdentifications)
{
    TestObj a(nullptr, "P"), b(nullptr, "P"), c(nullptr, "P"), blank(nullptr, "");
    a.SetIdentification("P-10");
    b.SetIdentification("p-2");
    c.SetIdentification("P-1");
    blank.m_quantity = 0;
    CObArray objects;
    objects.Add(&a);
    objects.Add(&blank);
    objects.Add(&b);
    objects.Add(&c);
    EXPECT_EQ(JoinIdentifications(objects), "P-10, p-2, P-1");

    objects.RemoveAt(1);
    SortObjectsByIdentification(objects);
    EXPECT_EQ(JoinIdentifications(objects), "P-1, p-2, P-10");

    CObArray stable;
    TestObj x(nullptr), y(nullptr), z(nullptr);
    x.SetIdentification("B");
    y.SetIdentification("a");
    z.SetIdentification("A");
    stable.Add(&x);
    stable.Add(&y);
    stable.Add(&z);
    SortObjectsByIdentificationStable(stable);
    EXPECT_EQ(stable.GetAt(0), &y);  // equal identifications keep their order
    EXPECT_EQ(stable.GetAt(1), &z);
    EXPECT_EQ(stable.GetAt(2), &x);

    CIdentifiedRecord r1{&a}, r2{&b}, r3{&c};
    CPtrArray records;
    records.Add(&r1);
    records.Add(&r2);
    records.Add(&r3);
    SortByIdentification(records);  // case-insensitive text order: P-1, P-10, p-2
    EXPECT_EQ(records.GetAt(0), &r3);
    EXPECT_EQ(records.GetAt(1), &r1);
    EXPECT_EQ(records.GetAt(2), &r2);
}

// --- orientation -----------------------------------------------------------------

TEST(CProjectDispObjOrientation, OperationsMapPointsWithinTheBounds)
{
    const CRectD bounds(0, 0, 10, 4);
    struct Case {
        BYTE op;
        CPointD expected;
    };
    const Case cases[] = {
        {1, {1, 8}}, {2, {8, 3}}, {3, {3, 2}}, {4, {8, 1}}, {5, {1, 2}}, {6, {2, 3}}, {7, {3, 8}}, {0, {2, 1}},
        {8, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        CPointD p(2, 1);
        ApplyOrientationOpToPoint(c.op, bounds, p);
        EXPECT_DOUBLE_EQ(p.x, c.expected.x);
        EXPECT_DOUBLE_EQ(p.y, c.expected.y);
    }
}

TEST(CProjectDispObjOrientation, QuarterTurnsExchangeWidthAndHeight)
{
    const CRectD bounds(1, 1, 11, 5);
    CRectD r = bounds;
    ApplyOrientationOpToRect(1, bounds, r, TRUE);
    EXPECT_DOUBLE_EQ(r.Width(), 4);
    EXPECT_DOUBLE_EQ(r.Height(), 10);
    EXPECT_DOUBLE_EQ(r.left, 1);  // the top-left corner stays
    EXPECT_DOUBLE_EQ(r.top, 1);

    CRectD raw = bounds;
    ApplyOrientationOpToRect(4, bounds, raw, FALSE);
    EXPECT_DOUBLE_EQ(raw.left, 11);  // not normalized
    EXPECT_DOUBLE_EQ(raw.right, 1);
}

// --- project questions and defaults --------------------------------------------------

TEST(CProjectDispObj, AnswersNeutrallyWithoutAProject)
{
    TestObj obj;
    EXPECT_EQ(obj.GetScenarioCount(), 0);
    EXPECT_EQ(obj.GetScenario(0), nullptr);
    EXPECT_FALSE(obj.IsScenarioHeating(0));
    EXPECT_FALSE(obj.IsScenarioCooling(0));
    EXPECT_EQ(obj.GetAltitude(), 0.0);
    EXPECT_EQ(obj.GetDocument(), nullptr);
    obj.SetModified();
    obj.Invalidate();
    obj.MoveBy(CSizeD(1, 1));
    obj.InitAllScenarioData(TRUE);
}

TEST(CProjectDispObj, ScenarioTypesComeFromTheProject)
{
    TestProject project;
    project.AddScenario("Winter", CScenario::Kind_WinterHeating);
    project.AddScenario("Eco", CScenario::Kind_Economizer);
    TestObj obj(&project);
    EXPECT_EQ(obj.GetScenarioCount(), 2);
    EXPECT_TRUE(obj.IsScenarioHeating(0));
    EXPECT_TRUE(obj.IsScenarioCooling(1));
    EXPECT_TRUE(obj.IsScenarioEconomizer(1));
    EXPECT_TRUE(obj.IsScenarioHeatingOrCooling(FALSE, 1));
    EXPECT_FALSE(obj.IsScenarioHeatingOrCooling(TRUE, 1));
    EXPECT_FALSE(obj.IsScenarioHeating(2));

    obj.MoveBy(CSizeD(1, 0));
    EXPECT_EQ(project.invalidated.size(), 2u);
    EXPECT_EQ(project.modifiedCount, 1);
}

TEST(CProjectDispObj, LocationPrefersTheAutomaticOne)
{
    class Located : public TestObj {
    public:
        CString* GetLocationTextAddress() override { return &m_text; }
        const BYTE* GetLocationFlagAddress() override { return &m_flag; }
        CString m_text = "Roof";
        BYTE m_flag = 7;
    };
    TestProject project;
    Located obj;
    TestObj plain;
    EXPECT_EQ(obj.GetLocation(), "Roof");
    EXPECT_EQ(obj.GetLocationFlag(), 7);
    EXPECT_EQ(plain.GetLocation(), "");
    EXPECT_EQ(plain.GetLocationFlag(), 0);
    EXPECT_FALSE(plain.HasLocationFlag());

    obj.SetProject(&project);
    project.roomText = "101, 102";
    obj.FinishCalculation();
    EXPECT_EQ(obj.GetLocation(), "101, 102");
    EXPECT_EQ(obj.GetLocationFlag(), 0);
}

TEST(CProjectDispObj, NeutralVirtualDefaults)
{
    CProjectDispObj obj;
    EXPECT_EQ(obj.GetObjectType(), 0x200);
    EXPECT_TRUE(obj.IsDeletable());
    EXPECT_EQ(obj.GetTypeName(), "???");
    EXPECT_EQ(obj.GetTypeAbbreviation(), "???");
    EXPECT_EQ(obj.GetFullTypeName(), "???");
    EXPECT_EQ(obj.GetQuantity(), 1);
    EXPECT_EQ(obj.GetHandleCount(), 0);
    EXPECT_EQ(obj.GetHandleColor(1), 0x00FF00u);
    EXPECT_EQ(obj.MoveHandleTo(3, CPointD(1, 1)), 3);
    EXPECT_EQ(obj.GetHandleRect(1, CPoint(10, 20)), CRect(7, 17, 14, 24));
    EXPECT_FALSE(obj.Intersects(CRectD(0, 0, 100, 100)));
    EXPECT_EQ(obj.GetColorForCode(23), 0x099F2Bu);
    EXPECT_EQ(obj.GetColorForCode(0), 0xC0C0C0u);
    EXPECT_TRUE(obj.IsKindOfClass(RUNTIME_CLASS(CProjectDispObj)));
    EXPECT_TRUE(obj.IsKindOfClass(RUNTIME_CLASS(CObject)));
    EXPECT_STREQ(obj.GetRuntimeClass()->m_lpszClassName, "CProjectDispObj");
}

TEST(CProjectDispObj, ValueRecordsAreUnsetAtZeroOrTheMarker)
{
    EXPECT_TRUE(IsValueUnset(CValueRecord{0.0}));
    EXPECT_TRUE(IsValueUnset(CValueRecord{-999999.0}));
    EXPECT_FALSE(IsValueUnset(CValueRecord{-999.0}));
}

TEST(CProjectDispObj, BoundsUnionsSkipAndNormalize)
{
    TestObj a, b;
    a.m_bounds = CRectD(0, 0, 2, 2);
    b.m_bounds = CRectD(5, 6, 3, 4);  // not normalized
    CObArray objects;
    EXPECT_DOUBLE_EQ(GetDrawBoundsUnion(objects).Width(), 0);
    objects.Add(&a);
    objects.Add(&b);
    const CRectD u = GetBoundsUnion(objects);
    EXPECT_DOUBLE_EQ(u.right, 5);
    EXPECT_DOUBLE_EQ(u.bottom, 6);
    const CRectD except = GetDrawBoundsUnionExcept(objects, &a);
    EXPECT_DOUBLE_EQ(except.left, 3);
    const CPointD mid = Lerp(CPointD(10, 10), CPointD(0, 0), 0.25);
    EXPECT_DOUBLE_EQ(mid.x, 2.5);
}

TEST(CProjectDispObj, TypeGroupsCollectObjectsByNameAndCode)
{
    TestObj a, b, c;
    c.m_typeName = "Fan";
    CTypeGroupList list;
    a.AddToTypeGroups(list);
    b.AddToTypeGroups(list);
    b.AddToTypeGroups(list);  // not twice
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list.GetAt(0)->m_objects.GetSize(), 2);
    EXPECT_EQ(FindCommonTypeGroup(list), list.GetAt(0));

    AddToTypeGroupList(list, "Pumps", &a, 0);
    EXPECT_EQ(FindCommonTypeGroup(list), nullptr);  // second group lacks b
    AddToTypeGroupList(list, "Pumps", &b, 0);
    EXPECT_EQ(FindCommonTypeGroup(list), list.GetAt(0));

    c.AddToTypeGroups(list);
    EXPECT_EQ(list.GetSize(), 3);
    EXPECT_EQ(FindCommonTypeGroup(list), nullptr);

    CTypeGroupList empty;
    EXPECT_EQ(FindCommonTypeGroup(empty), nullptr);
}

// --- drawing helpers ------------------------------------------------------------------

#include "platform/CMyDC.h"
#include "platform/CRecordingDC.h"

namespace {

class Handled : public TestObj {
public:
    int GetHandleCount() override { return 2; }
    CPointD GetHandle(int h) override { return h == 1 ? CPointD(1, 1) : CPointD(2, 0.5); }
    COLORREF GetHandleColor(int h) override { return h == 1 ? RGB(0, 255, 0) : RGB(255, 0, 0); }
    void DrawTracker(CMyDC* dc, COLORREF colour, BOOL thin) override { ++m_trackers; m_colour = colour; }
    int m_trackers = 0;
    COLORREF m_colour = 0;
};

} // namespace

TEST(CProjectDispObjDrawing, HandlesAreSevenPixelSquaresInTheirColours)
{
    CRecordingDC target;
    target.SetSize(CSize(1000, 1000));
    CMyDC dc(&target, 1.0);
    Handled obj;
    obj.m_bounds = CRectD(0, 0, 3, 3);
    obj.DrawHandles(&dc);
    ASSERT_EQ(target.GetLines().size(), 2u);
    EXPECT_EQ(target.GetLines()[0], "Rectangle 93,93,100,100 pen=solid w1 #00FF00 brush=#00FF00");
    EXPECT_EQ(target.GetLines()[1], "Rectangle 189,45,196,52 pen=solid w1 #FF0000 brush=#FF0000");
    EXPECT_EQ(obj.GetTrackerPenWidth(&dc, TRUE), 2 * dc.ScaleX(0.05));
    EXPECT_EQ(obj.GetTrackerPenWidth(&dc, FALSE), 2 * dc.ScaleX(0.1));

    // Off screen: nothing is drawn.
    target.ClearLines();
    obj.m_bounds = CRectD(-50, -50, -40, -40);
    obj.DrawHandles(&dc);
    EXPECT_TRUE(target.GetLines().empty());
}

TEST(CProjectDispObjDrawing, LockedObjectsShowAPaleTrackerExceptInPrint)
{
    CRecordingDC target;
    CMyDC dc(&target, 1.0);
    Handled obj;
    obj.DrawLockedTracker(&dc);
    EXPECT_EQ(obj.m_trackers, 0);
    obj.SetPositionLocked(TRUE);
    obj.DrawLockedTracker(&dc);
    EXPECT_EQ(obj.m_trackers, 1);
    EXPECT_EQ(obj.m_colour, 0xF0F0F0u);
    target.SetPrinting(TRUE);
    CMyDC printing(&target, 1.0);
    obj.DrawLockedTracker(&printing);
    EXPECT_EQ(obj.m_trackers, 1);
}
