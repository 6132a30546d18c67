// libFuzzer target of the project reader: any bytes read as a project image
// must end in a clean success or in the reader's own exceptions (the format
// error's CUserException, an archive exception). Anything else (a crash, a
// sanitizer report, another exception, a hang) is a finding.
#include "model/globals/COrvaneGlobals.h"
#include "model/project/CProject.h"
#include "model/project/ProjectImage.h"
#include "platform/CException.h"
#include "platform/Prompt.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Says nothing: the fuzzer runs millions of failing reads.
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

    int document = 0;
    CProject project(&document);
    try {
        ReadProjectImage(project, std::vector<BYTE>(data, data + size));
    } catch (const CException&) {
    }
    return 0;
}
