#include "io/export/CFileFormatJSON.h"

#include "tests/io/export/ExportTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace export_test;

namespace {

std::string Buffered(CFileFormatJSON& w)
{
    return std::string(reinterpret_cast<const char*>(w.GetBuffer()), static_cast<size_t>(w.GetUsed()));
}

} // namespace

TEST(CFileFormatJSON, PointIsAnIndentedObjectOfItsOwn)
{
    CFileFormatJSON w("unused", TRUE);
    w.m_nDepth = 1;
    w.WritePoint("pos", CPointD(1.5, 2), FALSE);
    EXPECT_EQ(Buffered(w), "  \"pos\": {\r\n    \"x\": 1.5,\r\n    \"y\": 2\r\n  },\r\n");
}

TEST(CFileFormatJSON, ColoursRectanglesAndEnumerations)
{
    CFileFormatJSON w("unused", TRUE);
    w.WriteColor("c", RGB(255, 128, 0), FALSE);
    w.WriteRect("r", CRectD(10, 5, 4, 8), FALSE);
    w.WriteLineDir("d", 7, FALSE);
    w.WriteLineDir(nullptr, 0, TRUE);
    w.WriteDispObjColorType("t", 61, TRUE);
    EXPECT_EQ(Buffered(w),
        "\"c\": \"#ff8000\",\r\n"
        "\"r\": {\r\n  \"x\": 4,\r\n  \"y\": 5,\r\n  \"w\": 6,\r\n  \"h\": 3\r\n},\r\n"
        "\"d\": LineDir.Unnamed_7,\r\n"
        "LineDir.Unknown\r\n"
        "\"t\": DispObjColorType.SpaceBackground\r\n");
}

TEST(CFileFormatJSON, WrittenDocumentParses)
{
    ScratchDir dir;
    const std::string path = dir / "doc.json";
    {
        CFileFormatJSON w(path.c_str(), TRUE);
        ASSERT_TRUE(w.Create());
        w.BeginObject(TRUE);
        w.WriteString("name", "Pump \"P-1\"\\main\n", FALSE);
        w.WriteInt("count", 3, FALSE);
        w.WriteDouble("flow", 12.5, FALSE);
        w.WriteBool("enabled", TRUE, FALSE);
        w.BeginArray("points");
        w.WritePoint(nullptr, CPointD(1, 2), FALSE);
        w.WritePoint(nullptr, CPointD(3, 4), TRUE);
        w.EndArray(FALSE);
        w.BeginNamedObject("colors");
        w.WriteColor("pen", RGB(1, 2, 3), TRUE);
        w.EndObject(TRUE);
        w.EndObject(TRUE);
        w.Flush();
        ASSERT_TRUE(w.Close());
    }
    const nlohmann::json doc = nlohmann::json::parse(ReadFile(path));
    EXPECT_EQ(doc["name"], "Pump \"P-1\"\\main\n");
    EXPECT_EQ(doc["count"], 3);
    EXPECT_EQ(doc["flow"], 12.5);
    EXPECT_EQ(doc["enabled"], true);
    EXPECT_EQ(doc["points"][1]["y"], 4);
    EXPECT_EQ(doc["colors"]["pen"], "#010203");
}
