// A built plug-in opened for a test, closed when the test ends.
#pragma once

#include <dlfcn.h>

#include <string>

class CPluginLibrary
{
public:
    explicit CPluginLibrary(const std::string& path) : m_Handle(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~CPluginLibrary()
    {
        if (m_Handle)
            dlclose(m_Handle);
    }
    CPluginLibrary(const CPluginLibrary&) = delete;
    CPluginLibrary& operator=(const CPluginLibrary&) = delete;

    bool IsLoaded() const { return m_Handle != nullptr; }
    template <typename F>
    F Get(const std::string& name) const
    {
        return m_Handle ? reinterpret_cast<F>(dlsym(m_Handle, name.c_str())) : nullptr;
    }

private:
    void* m_Handle;
};

inline std::string SelectionFolder() { return ORVANE_SELECTION_DIR; }
