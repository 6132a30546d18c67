// The clipboard as the schematic view uses it: a project stream under the
// program's own format, with pictures of the copied objects beside it for
// other programs. The Qt window installs the system clipboard; until then,
// and in tests, a clipboard in memory stands in.
#pragma once

#include "platform/GeometryD.h"
#include "platform/Types.h"

#include <functional>
#include <vector>

class CDC;

class IViewClipboard {
public:
    virtual ~IViewClipboard() = default;
    // Draws the copied objects on a device at a zoom, the top-left of their
    // drawing bounds at the device's origin.
    using DrawFn = std::function<void(CDC* dc, double zoom)>;
    // Replaces the clipboard's content; bounds (drawing units) empty when
    // there is no picture. False when the clipboard could not be written.
    virtual bool PutProject(const std::vector<BYTE>& data, const CRectD& bounds, const DrawFn& draw) = 0;
    virtual bool HasProject() const = 0;
    // False when the clipboard holds no project.
    virtual bool GetProject(std::vector<BYTE>& data) const = 0;
};

class CMemoryViewClipboard : public IViewClipboard {
public:
    bool PutProject(const std::vector<BYTE>& data, const CRectD& bounds, const DrawFn& draw) override
    {
        m_Data = data;
        m_bHas = true;
        m_Bounds = bounds;
        return true;
    }
    bool HasProject() const override { return m_bHas; }
    bool GetProject(std::vector<BYTE>& data) const override
    {
        if (!m_bHas)
            return false;
        data = m_Data;
        return true;
    }
    void Clear() { m_Data.clear(); m_bHas = false; }

    std::vector<BYTE> m_Data;
    bool m_bHas = false;
    CRectD m_Bounds;
};

// The clipboard in use; never null (an in-memory one until one is set).
IViewClipboard& GetViewClipboard();
// Installs a clipboard (null returns to the in-memory one); answers the
// previous one.
IViewClipboard* SetViewClipboard(IViewClipboard* clipboard);
