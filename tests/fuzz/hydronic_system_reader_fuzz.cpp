// libFuzzer target of the hydronic-system wizard file reader (".orwsh"):
// the header and the class-version table framing a record. The record here is
// a small stand-in with a text and a checked count, so the framing is
// exercised with contents to skip and to read. Any bytes must end in a read
// or in the reader's own exceptions.
#include "model/document/COrvaneSystemHydronicFile.h"
#include "model/globals/COrvaneGlobals.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

class SilentPrompt : public IPromptService {
public:
    int MessageBox(const CString&, const CString&, UINT type) override { return SafeAnswer(type); }
};

struct StandInRecord {
    CString name;
    std::vector<double> values;

    void Serialize(CArchive& ar, COrvaneFile* file)
    {
        if (file->GetVersion(0x7F00) > 0)
            file->ThrowFileFormatError(ar, file->GetVersion(0x7F00), 0, "StandInRecord");
        DWORD count = 0;
        ar >> name >> count;
        ar.CheckCount(count, 8);
        values.resize(count);
        for (double& v : values)
            ar >> v;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SilentPrompt silent;
    static const bool ready = [] {
        ResetOrvaneGlobals();
        SetPromptService(&silent);
        return true;
    }();
    (void)ready;

    StandInRecord record;
    COrvaneSystemHydronicFile file(&record);
    CMemFile mem(data, static_cast<UINT>(size));
    try {
        CArchive ar(&mem, CArchive::load);
        file.Serialize(ar);
    } catch (const CException&) {
    }
    return 0;
}
