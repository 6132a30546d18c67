// A selection plug-in of the test kind: answers what its request asks for, so
// that the module's loading, caching and failure handling can be tested.
// Every Calc call appends a line to "calls.log" in the current directory,
// which the module must have made the plug-in's own folder.
#include "TestKindRecords.h"
#include "plugins/common/PluginCore.h"

#include <cfenv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <unistd.h>

#ifndef TEST_KIND_VERSION
#define TEST_KIND_VERSION 3
#endif

ORVN_PLUGIN_EXPORT unsigned char GetTestKindVersion()
{
    return TEST_KIND_VERSION;
}

ORVN_PLUGIN_EXPORT int CalcTestKindSelectionList(TestKindSelectionData* request)
{
    if (FILE* log = std::fopen("calls.log", "a")) {
        std::fputs("calc\n", log);
        std::fclose(log);
    }
    switch (request->Mode) {
    case TestKind_Throw:
        // What an exception escaping a plug-in built with its own C++ run time
        // comes to: std::terminate, that is abort().
        std::abort();
    case TestKind_Fault:
        std::raise(SIGSEGV);
        return 0;
    case TestKind_WriteRequest:
        request->Value = -1;
        request->Answer = 0;
        return 1;
    case TestKind_FloatingPoint:
        std::fesetround(FE_UPWARD);
        return request->Answer;
    default:
        return request->Answer;
    }
}

#ifndef TEST_KIND_OMIT_SPECIFICATION
ORVN_PLUGIN_EXPORT void GetTestKindSpecificationData(unsigned index, TestKindSelectionData* request, TestKindSpecificationData* out)
{
    PluginCore::CopyText(out->Manufacturer, sizeof out->Manufacturer, "Tester");
    std::snprintf(out->Model, sizeof out->Model, "M%u", index);
    out->Index = index;
    out->Value = request->Value;
    if (!getcwd(out->Folder, sizeof out->Folder))
        out->Folder[0] = 0;
}
#endif
