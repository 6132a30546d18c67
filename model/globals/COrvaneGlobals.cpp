#include "model/globals/COrvaneGlobals.h"

#include <memory>

COrvaneGlobals::COrvaneGlobals(const SCatalogueLookups& lookups, PipeSizeProvider pipeSizes)
    : m_ToolDialogs(&lookups), m_Wizards(&lookups), m_Lookups(lookups), m_PipeSizes(std::move(pipeSizes))
{
    m_Defaults.SetPipeSizeProvider(m_PipeSizes);
}

namespace {

std::unique_ptr<COrvaneGlobals>& Instance()
{
    static std::unique_ptr<COrvaneGlobals> instance;
    return instance;
}

}  // namespace

COrvaneGlobals& OrvaneGlobals()
{
    auto& instance = Instance();
    if (!instance)
        instance = std::make_unique<COrvaneGlobals>();
    return *instance;
}

void ResetOrvaneGlobals()
{
    auto& instance = Instance();
    if (!instance) {
        instance = std::make_unique<COrvaneGlobals>();
        return;
    }
    const SCatalogueLookups lookups = instance->GetLookups();
    const PipeSizeProvider sizes = instance->GetPipeSizeProvider();
    instance.reset();
    instance = std::make_unique<COrvaneGlobals>(lookups, sizes);
}

void ResetOrvaneGlobals(const SCatalogueLookups& lookups, PipeSizeProvider pipeSizes)
{
    auto& instance = Instance();
    instance.reset();
    instance = std::make_unique<COrvaneGlobals>(lookups, std::move(pipeSizes));
}
