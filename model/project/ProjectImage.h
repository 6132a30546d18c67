// The project part of a project file framed on its own: the class-version
// table (with its 64-bit offset) around CProject::Serialize. Used where a
// project travels as bytes without a document: tests, the reader's fuzz
// target, benchmarks and the tool that makes sample projects.
#pragma once

#include "model/display/CProjectServices.h"
#include "model/document/COrvaneFile.h"
#include "platform/Types.h"

#include <vector>

class CProject;

// The file context of such an image: it carries the project.
class CProjectImageFile : public COrvaneFile, public CProjectFileContext {
public:
    explicit CProjectImageFile(CProject* project) : m_pProject(project) {}
    CProject* GetProject() const override { return m_pProject; }
    CProjectServices* GetProjectServices() const override;

private:
    CProject* m_pProject;
};

std::vector<BYTE> WriteProjectImage(CProject& project);
// The image in the layout of an older version of the project class (tests
// of the reading of older files).
std::vector<BYTE> WriteProjectImageAtVersion(CProject& project, WORD version);
// Reads the image into the project; throws what the reader throws
// (CUserException after a format error, CArchiveException).
void ReadProjectImage(CProject& project, const std::vector<BYTE>& bytes);
