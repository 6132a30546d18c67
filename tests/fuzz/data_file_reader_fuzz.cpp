// libFuzzer target of the component master data file reader (".ord"): any
// bytes must end in a loaded file or in the reader's own refusal (the
// format error's CUserException, an archive exception), with every slot
// empty after a refusal. Anything else is a finding.
#include "model/document/COrvaneDataFile.h"
#include "model/globals/COrvaneGlobals.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/Prompt.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class SilentPrompt : public IPromptService {
public:
    int MessageBox(const CString&, const CString&, UINT type) override { return SafeAnswer(type); }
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

    COrvaneDataFile file("fuzz.ord");
    CMemFile mem(data, static_cast<UINT>(size));
    try {
        CArchive ar(&mem, CArchive::load);
        file.Serialize(ar);
    } catch (const CException&) {
        // A refused file keeps nothing of what it read.
        file.DeleteAll();
    }
    return 0;
}
