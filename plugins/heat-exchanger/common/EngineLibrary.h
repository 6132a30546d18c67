// Loading of an adapter's engine library from the adapter's own folder (found
// through the adapter's own file, never through the current directory).
#pragma once

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

template <typename TRequest, typename TResult>
class CEngineLibrary
{
public:
    typedef unsigned char (*VersionFn)();
    typedef int (*CalcFn)(TRequest*);
    typedef void (*SpecFn)(unsigned, TRequest*, TResult*);

    // anchor: any function of the adapter itself.
    bool Load(const void* anchor, const char* fileName)
    {
        Unload();
        Dl_info info;
        if (!dladdr(anchor, &info) || !info.dli_fname)
            return false;
        char path[4096];
        const char* slash = std::strrchr(info.dli_fname, '/');
        const int folder = slash ? static_cast<int>(slash - info.dli_fname) : 0;
        if (std::snprintf(path, sizeof path, "%.*s/%s", folder, info.dli_fname, fileName) >= static_cast<int>(sizeof path))
            return false;
        m_Handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!m_Handle)
            return false;
        Version = reinterpret_cast<VersionFn>(dlsym(m_Handle, "GetHeatExchangerVersion"));
        Calc = reinterpret_cast<CalcFn>(dlsym(m_Handle, "CalcHeatExchangerSelectionList"));
        Spec = reinterpret_cast<SpecFn>(dlsym(m_Handle, "GetHeatExchangerSpecificationData"));
        if (!Version || !Calc || !Spec) {
            Unload();
            return false;
        }
        return true;
    }

    void Unload()
    {
        if (m_Handle)
            dlclose(m_Handle);
        m_Handle = nullptr;
        Version = nullptr;
        Calc = nullptr;
        Spec = nullptr;
    }

    ~CEngineLibrary() { Unload(); }

    VersionFn Version = nullptr;
    CalcFn Calc = nullptr;
    SpecFn Spec = nullptr;

private:
    void* m_Handle = nullptr;
};
