#include "reports/CElectricalData.h"

#include "model/document/COrvaneFile.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <gtest/gtest.h>

TEST(CElectricalData, DefaultRecord)
{
    CElectricalData d;
    EXPECT_EQ(d.m_wObjectType, 40);
    EXPECT_EQ(d.m_nPowerBy, 1);
    EXPECT_EQ(d.m_nStarterBy, 1);
    EXPECT_EQ(d.m_nDisconnectBy, 1);
    EXPECT_EQ(d.m_nVSDBy, 0);
    EXPECT_EQ(d.m_bFlags, 0);
    EXPECT_EQ(d.m_nDataType, 255);
    EXPECT_EQ(d.m_dValue, 0);
    EXPECT_EQ(d.m_nCount, 1);
    EXPECT_FALSE(d.IsElectricalValue());
    d.m_nDataType = 1;
    EXPECT_TRUE(d.IsMotorSize());
    EXPECT_FALSE(d.IsElectricalValue());
}

TEST(CElectricalData, CodeTextsAndOptionLists)
{
    EXPECT_EQ(CElectricalData::GetVSDByText(3), "Integral by Mechanical");
    EXPECT_EQ(CElectricalData::GetPowerByText(0), "");
    EXPECT_EQ(CElectricalData::GetPowerByText(3), "ATC");
    EXPECT_EQ(CElectricalData::GetDataTypeText(255), "(Select Data Type)");
    EXPECT_EQ(CElectricalData::GetDataTypeText(6), "");
    EXPECT_EQ(CElectricalData::GetDataTypeText(2), "Maximum kW");
    EXPECT_EQ(CElectricalData::GetStarterByText(0), "None");
    const BYTE* vsd = CElectricalData::GetVSDByList();
    std::vector<BYTE> list;
    for (; *vsd != 255; ++vsd)
        list.push_back(*vsd);
    EXPECT_EQ(list, (std::vector<BYTE>{0, 1, 3, 2}));
}

TEST(CElectricalData, ComparisonIsExactAndIgnoresTheObjectType)
{
    CElectricalData a;
    a.m_strLocation = "Roof";
    CElectricalData b = a;
    b.m_wObjectType = 99;
    EXPECT_FALSE(a != b);
    b.m_strLocation = "ROOF";
    EXPECT_TRUE(a != b);
    b = a;
    b.m_VoltPhase = CVoltPhase(460, 3);
    EXPECT_TRUE(a != b);
}

namespace {

void Load(const std::vector<BYTE>& bytes, WORD version, CElectricalData& d)
{
    COrvaneFile file;
    file.SetVersion(40, version);
    file.SetVersion(38, 0);
    CMemFile mem(bytes);
    CArchive ar(&mem, CArchive::load);
    d.Serialize(ar, &file);
}

// A version-0 record: the five bytes, four strings, the supply, the four old
// values (motor size, maximum kW, MCA, FLA) and the count.
std::vector<BYTE> Version0(double motor, double kw, double mca, double fla)
{
    CMemFile mem;
    COrvaneFile file;
    {
        CArchive ar(&mem, CArchive::store);
        ar << BYTE{1} << BYTE{2} << BYTE{1} << BYTE{1} << BYTE{0};
        ar << CString("M-1") << CString("Motor") << CString("Roof") << CString("");
        CVoltPhase supply(460, 3);
        supply.Serialize(ar, &file);
        ar << motor << kw << mca << fla << 2;
        ar.Close();
    }
    return mem.GetData();
}

} // namespace

TEST(CElectricalData, CurrentStoredFormRoundTrips)
{
    CElectricalData d;
    d.m_bFlags = CElectricalData::Flag_EmergencyPower;
    d.m_nVSDBy = 3;
    d.m_strIdentification = "EF-1";
    d.m_strNotes = "Interlock";
    d.m_VoltPhase = CVoltPhase(208, 1);
    d.m_nDataType = CElectricalData::Data_FLA;
    d.m_dValue = 4.5;
    d.m_nCount = 3;
    CMemFile mem;
    COrvaneFile file;
    {
        CArchive ar(&mem, CArchive::store);
        d.Serialize(ar, &file);
        ar.Close();
    }
    EXPECT_EQ(file.GetVersion(40), 1);
    CElectricalData back;
    Load(mem.GetData(), 1, back);
    EXPECT_FALSE(back != d);
}

TEST(CElectricalData, Version0KeepsTheValueOfHighestPriority)
{
    struct Case {
        double motor, kw, mca, fla;
        BYTE type;
        double value;
        BYTE dropped;
    } cases[] = {
        {0, 0, 20, 15, CElectricalData::Data_MCA, 20, 1},
        {0, 0, 0, 15, CElectricalData::Data_FLA, 15, 0},
        {0, 0, 0, 0, CElectricalData::Data_NotSelected, 0, 0},
        {5, 3, 0, 0, CElectricalData::Data_MotorSize, 5, 1},
    };
    for (const Case& c : cases) {
        CElectricalData d;
        Load(Version0(c.motor, c.kw, c.mca, c.fla), 0, d);
        EXPECT_EQ(d.m_nDataType, c.type);
        EXPECT_EQ(d.m_dValue, c.value);
        EXPECT_EQ(d.m_bLegacyValuesDropped, c.dropped);
        EXPECT_EQ(d.m_nCount, 2);
        EXPECT_EQ(d.m_strLocation, "Roof");
    }
}

TEST(CElectricalData, LoadRejectsNewerVersion)
{
    CScriptedPrompt prompt;
    CPromptServiceScope scope(&prompt);
    CElectricalData d;
    EXPECT_THROW(Load(Version0(0, 0, 0, 0), 2, d), CUserException);
}
