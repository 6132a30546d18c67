// Runs one call into a selection plug-in so that a fault inside it (a bad
// memory access, a floating-point trap, an illegal instruction, an exception
// that escapes it and aborts) comes back as
// a failed call instead of ending the program. Main thread only, one call at
// a time, as every plug-in call is.
#pragma once

// FALSE when the call faulted. C++ exceptions pass through to the caller.
bool RunPluginCallGuarded(void (*call)(void*), void* context);
