#include "model/display/CProjectServices.h"

#include "model/document/COrvaneFile.h"

CProjectServices* GetFileProject(const COrvaneFile* file)
{
    const CProjectFileContext* context = dynamic_cast<const CProjectFileContext*>(file);
    return context ? context->GetProjectServices() : nullptr;
}
