// The system clipboard for the schematic view: the project stream under the
// program's private MIME type, with a PNG and an SVG picture of the copied
// objects for other programs.
#pragma once

#include "app/view/IViewClipboard.h"

class CQtViewClipboard : public IViewClipboard {
public:
    static constexpr const char* kMimeType = "application/x-orvane-project";
    // Largest side of the PNG picture, pixels.
    static constexpr int kMaxPictureSide = 2048;

    bool PutProject(const std::vector<BYTE>& data, const CRectD& bounds, const DrawFn& draw) override;
    bool HasProject() const override;
    bool GetProject(std::vector<BYTE>& data) const override;
};
