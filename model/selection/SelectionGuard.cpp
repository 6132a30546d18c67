#include "model/selection/SelectionGuard.h"

#include <csetjmp>
#include <csignal>

namespace {

sigjmp_buf g_FaultJump;
volatile sig_atomic_t g_Guarding = 0;

// SIGABRT: a C++ exception leaving a plug-in meets the plug-in's own run time,
// which cannot pass it to ours and ends in std::terminate, that is abort().
const int kGuardedSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kSignalCount = sizeof kGuardedSignals / sizeof kGuardedSignals[0];

void OnPluginFault(int signal)
{
    if (g_Guarding)
        siglongjmp(g_FaultJump, signal);
    // A fault outside a guarded call: give it back to the default action.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Installs the fault handlers for the length of one call and puts back the
// previous ones (those of a debugger or sanitizer included) afterwards.
class CFaultHandlers
{
public:
    CFaultHandlers()
    {
        struct sigaction action {};
        action.sa_handler = OnPluginFault;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_NODEFER;
        for (int i = 0; i < kSignalCount; ++i)
            sigaction(kGuardedSignals[i], &action, &m_Previous[i]);
    }
    ~CFaultHandlers()
    {
        g_Guarding = 0;
        for (int i = 0; i < kSignalCount; ++i)
            sigaction(kGuardedSignals[i], &m_Previous[i], nullptr);
    }
    CFaultHandlers(const CFaultHandlers&) = delete;
    CFaultHandlers& operator=(const CFaultHandlers&) = delete;

private:
    struct sigaction m_Previous[kSignalCount] {};
};

}  // namespace

bool RunPluginCallGuarded(void (*call)(void*), void* context)
{
    CFaultHandlers handlers;
    if (sigsetjmp(g_FaultJump, 1) != 0)
        return false;  // the handlers' destructor runs on this return
    g_Guarding = 1;
    call(context);
    g_Guarding = 0;
    return true;
}
