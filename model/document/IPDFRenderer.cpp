#include "model/document/IPDFRenderer.h"

#include <mutex>

namespace {

std::mutex g_FactoryMutex;
IPDFRenderer::Factory g_Factory;

}  // namespace

void IPDFRenderer::SetFactory(Factory factory)
{
    std::lock_guard<std::mutex> lock(g_FactoryMutex);
    g_Factory = std::move(factory);
}

std::unique_ptr<IPDFRenderer> IPDFRenderer::Create()
{
    Factory factory;
    {
        std::lock_guard<std::mutex> lock(g_FactoryMutex);
        factory = g_Factory;
    }
    return factory ? factory() : nullptr;
}
