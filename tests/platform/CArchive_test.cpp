#include "platform/CArchive.h"
#include "platform/CFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<BYTE>;

Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.GetData();
}

Bytes StoreString(const CString& s)
{
    return Store([&](CArchive& ar) { ar << s; });
}

CString LoadString(const Bytes& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    CString s;
    ar >> s;
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return s;
}

Bytes Head(const Bytes& b, size_t n)
{
    return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(n, b.size())));
}

TEST(CArchive, StringLengthPrefixes)
{
    EXPECT_EQ(Head(StoreString(CString('a', 300)), 3), (Bytes{0xFF, 0x2C, 0x01}));
    EXPECT_EQ(StoreString(CString('a', 300)).size(), 303u);
    struct Case { int length; Bytes prefix; } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        const CString text('x', c.length);
        const Bytes bytes = StoreString(text);
        EXPECT_EQ(Head(bytes, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(bytes.size(), c.prefix.size() + static_cast<size_t>(c.length)) << c.length;
        EXPECT_TRUE(LoadString(bytes) == text) << c.length;
    }
}

TEST(CArchive, StringsUseWindows1252WhenTheyFit)
{
    EXPECT_EQ(StoreString("\xE2\x82\xAC \xC3\xA9\xC5\xB8"), (Bytes{4, 0x80, 0x20, 0xE9, 0x9F}));  // "€ éŸ"
    EXPECT_EQ(LoadString(Bytes{3, 0x80, 0xE9, 0x81}), "\xE2\x82\xAC\xC3\xA9\xC2\x81");
}

TEST(CArchive, TextOutsideWindows1252SurvivesRoundTrip)
{
    const CString texts[] = {
        "Pipe \xE2\x86\x92 \xE2\x88\x86P",             // → ∆
        "\xE6\xB3\xB5 \xF0\x9F\x94\xA7 \xC3\xA9",       // 泵 🔧 é
        CString('y', 300) + "\xCE\xA9",                 // long text with Ω
    };
    for (const CString& t : texts) {
        const Bytes bytes = StoreString(t);
        ASSERT_GE(bytes.size(), 4u);
        EXPECT_EQ(Head(bytes, 3), (Bytes{0xFF, 0xFE, 0xFF}));
        EXPECT_TRUE(LoadString(bytes) == t);
    }
    // "Ω🔧" as 3 UTF-16 units after the mark.
    EXPECT_EQ(StoreString("\xCE\xA9\xF0\x9F\x94\xA7"),
              (Bytes{0xFF, 0xFE, 0xFF, 3, 0xA9, 0x03, 0x3D, 0xD8, 0x27, 0xDD}));
    // A long Unicode-marked text with a WORD length, and an unpaired surrogate.
    Bytes wide{0xFF, 0xFE, 0xFF, 0xFF, 0x00, 0x01};
    for (int i = 0; i < 256; ++i) {
        wide.push_back('a');
        wide.push_back(0);
    }
    EXPECT_TRUE(LoadString(wide) == CString('a', 256));
    EXPECT_EQ(LoadString(Bytes{0xFF, 0xFE, 0xFF, 1, 0x00, 0xD8}), "\xEF\xBF\xBD");
}

TEST(CArchive, RoundTripOfEveryPrimitive)
{
    const Bytes bytes = Store([](CArchive& ar) {
        ar << BYTE{0xAB} << WORD{0xBEEF} << DWORD{0xDEADBEEF} << int{-2} << LONGLONG{-3}
           << ULONGLONG{0x0123456789ABCDEFull} << 1.5 << -0.0 << 2.25f << true << false << char{'c'}
           << short{-4} << std::numeric_limits<double>::infinity() << CString("text");
    });
    EXPECT_EQ(Head(bytes, 11), (Bytes{0xAB, 0xEF, 0xBE, 0xEF, 0xBE, 0xAD, 0xDE, 0xFE, 0xFF, 0xFF, 0xFF}));
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    BYTE b; WORD w; DWORD d; int i; LONGLONG ll; ULONGLONG ull; double x, negZero, inf; float f;
    bool t, fa; char c; short sh; CString s;
    ar >> b >> w >> d >> i >> ll >> ull >> x >> negZero >> f >> t >> fa >> c >> sh >> inf >> s;
    EXPECT_EQ(b, 0xAB);
    EXPECT_EQ(w, 0xBEEF);
    EXPECT_EQ(d, 0xDEADBEEFu);
    EXPECT_EQ(i, -2);
    EXPECT_EQ(ll, -3);
    EXPECT_EQ(ull, 0x0123456789ABCDEFull);
    EXPECT_EQ(x, 1.5);
    EXPECT_TRUE(std::signbit(negZero));
    EXPECT_EQ(f, 2.25f);
    EXPECT_TRUE(t);
    EXPECT_FALSE(fa);
    EXPECT_EQ(c, 'c');
    EXPECT_EQ(sh, -4);
    EXPECT_TRUE(std::isinf(inf));
    EXPECT_EQ(s, "text");
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

TEST(CArchive, BooleansAreOneByteOfOneOrZero)
{
    const bool values[] = {true, false};
    EXPECT_EQ(Store([&](CArchive& ar) { ar << values[0] << values[1]; }), (Bytes{1, 0}));
    CMemFile file(Bytes{0x02, 0xFF, 0x00});
    CArchive ar(&file, CArchive::load);
    bool a = false, b = false, c = true;
    ar >> a >> b >> c;
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);
    EXPECT_FALSE(c);
}

// Every value kind, so that a cut can fall inside each of them.
void WriteSample(CArchive& ar)
{
    ar << BYTE{1} << WORD{2} << DWORD{3} << LONGLONG{4} << 5.0 << true << CString("short") << CString('z', 300)
       << CString("\xCE\xA9 wide") << CString('w', 260) + "\xCE\xA9";
}

void ReadSample(CArchive& ar)
{
    BYTE b; WORD w; DWORD d; LONGLONG ll; double x; bool t; CString s1, s2, s3, s4;
    ar >> b >> w >> d >> ll >> x >> t >> s1 >> s2 >> s3 >> s4;
}

TEST(CArchive, StreamCutAtEveryLengthRaisesEndOfFile)
{
    const Bytes full = Store(WriteSample);
    {
        CMemFile file(full);
        CArchive ar(&file, CArchive::load);
        EXPECT_NO_THROW(ReadSample(ar));
    }
    for (size_t cut = 0; cut < full.size(); ++cut) {
        CMemFile file(Head(full, cut));
        CArchive ar(&file, CArchive::load, 64);
        try {
            ReadSample(ar);
            ADD_FAILURE() << "no error at cut " << cut;
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile) << cut;
        }
    }
}

TEST(CArchive, DamagedLengthsNeverAllocate)
{
    const Bytes damaged[] = {
        {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 'a'},                                  // 2 GB text
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},  // 64-bit length
        {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x40},                      // wide, 1 G units
        {0xC8, 'a', 'b'},
    };
    for (const Bytes& b : damaged) {
        CMemFile file(b);
        CArchive ar(&file, CArchive::load);
        CString s;
        try {
            ar >> s;
            ADD_FAILURE() << "damaged length accepted";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
        }
    }
    CMemFile file(Bytes{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF});
    CArchive ar(&file, CArchive::load);
    CString s;
    EXPECT_THROW(ar >> s, CArchiveException);
}

TEST(CArchive, CheckCountAgainstRemainingBytes)
{
    CMemFile file(Bytes(100, 0));
    CArchive ar(&file, CArchive::load);
    DWORD skip;
    ar >> skip;
    EXPECT_EQ(ar.GetRemaining(), 96u);
    EXPECT_NO_THROW(ar.CheckCount(12, 8));
    EXPECT_NO_THROW(ar.CheckCount(0, 1000));
    EXPECT_THROW(ar.CheckCount(13, 8), CArchiveException);
    EXPECT_THROW(ar.CheckCount(0xFFFFFFFFFFFFFFFFull, 2), CArchiveException);
    EXPECT_NO_THROW(ar.CheckIndex(3, 4));
    try {
        ar.CheckIndex(4, 4);
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

TEST(CArchive, WrongDirectionRaises)
{
    CMemFile file(Bytes{1, 2, 3});
    CArchive loading(&file, CArchive::load);
    try {
        loading << DWORD{1};
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::readOnly);
    }
    EXPECT_THROW(loading << CString("x"), CArchiveException);
    CMemFile out;
    CArchive storing(&out, CArchive::store);
    BYTE b;
    try {
        storing >> b;
        ADD_FAILURE();
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::writeOnly);
    }
}

TEST(CArchive, FlushLetsTheCallerSeekTheFile)
{
    // Writes a placeholder, data, then patches the placeholder through the file.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << BYTE{7};
        ar.Flush();
        const ULONGLONG at = file.GetPosition();
        ar << DWORD{0} << CString("payload");
        ar.Flush();
        const ULONGLONG end = file.GetPosition();
        file.Seek(static_cast<LONGLONG>(at), CFile::begin);
        ar << static_cast<DWORD>(end);
        ar.Flush();
        file.Seek(static_cast<LONGLONG>(end), CFile::begin);
        ar << WORD{0xAAAA};
        ar.Close();
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    BYTE b;
    DWORD offset;
    ar >> b >> offset;
    EXPECT_EQ(offset, 13u);
    // Jump over the payload through the file after a flush.
    ar.Flush();
    file.Seek(offset, CFile::begin);
    WORD w;
    ar >> w;
    EXPECT_EQ(w, 0xAAAA);
    ar.Flush();
    file.Seek(5, CFile::begin);
    CString s;
    ar >> s;
    EXPECT_EQ(s, "payload");
}

TEST(CArchive, LargeRawBlocksPassTheBuffer)
{
    Bytes block(10000);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<BYTE>(i * 7);
    const Bytes stored = Store([&](CArchive& ar) {
        ar << BYTE{1};
        ar.Write(block.data(), static_cast<UINT>(block.size()));
        ar << BYTE{2};
    });
    ASSERT_EQ(stored.size(), 10002u);
    CMemFile file(stored);
    CArchive ar(&file, CArchive::load, 256);
    BYTE first, last;
    Bytes back(block.size());
    ar >> first;
    ar.ReadExact(back.data(), static_cast<UINT>(back.size()));
    ar >> last;
    EXPECT_EQ(back, block);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(ar.Read(back.data(), 10), 0u);
}

}  // namespace

namespace {

TEST(CArchive, ClosingALoadingArchiveGivesBackTheReadAhead)
{
    CMemFile file(Bytes{1, 2, 3, 4, 5, 6});
    {
        CArchive ar(&file, CArchive::load);
        BYTE b;
        ar >> b;
    }
    EXPECT_EQ(file.GetPosition(), 1u);
}

}  // namespace
