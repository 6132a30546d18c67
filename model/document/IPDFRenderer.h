// Reading PDF documents and rendering their pages to pixels, for the PDF
// backgrounds of the schematic. The model renders through this interface
// only; the program installs a renderer (poppler in the GUI) with SetFactory,
// tests install fakes. Without a factory nothing is rendered and nothing is
// drawn.
//
// Units: page sizes in inches, angles in degrees clockwise, resolutions in
// dots per inch. One renderer holds at most one loaded document and one
// selected page.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <functional>
#include <memory>

class IPDFRenderer {
public:
    // LastErrorCode after a failed LoadFromFile. Only the first two let the
    // caller look for the file elsewhere.
    enum : int {
        kErrorNone = 0,
        kErrorFileNotFound = 401,  // no file at the path
        kErrorCannotOpen = 411,    // the file exists but cannot be read
        kErrorDamaged = 420,       // not a PDF document, or one too damaged to read
        kErrorLocked = 421,        // the document needs a password
    };

    virtual ~IPDFRenderer() = default;

    // Loads the document at path (with the empty password), replacing the one
    // loaded before; false on failure, with LastErrorCode and LastErrorText.
    virtual bool LoadFromFile(const CString& path) = 0;
    virtual int LastErrorCode() const = 0;
    // A sentence for the user naming what went wrong.
    virtual CString LastErrorText() const = 0;

    virtual int GetPageCount() const = 0;
    // Selects a page by number, from 1; false when the document has no such page.
    virtual bool SelectPage(int page) = 0;
    // The selected page's own rotation (0, 90, 180 or 270).
    virtual int GetPageRotation() const = 0;
    // Turns the selected page to an angle, its own rotation included (a
    // multiple of 90, any sign); false without a selected page.
    virtual bool RotatePage(int degrees) = 0;
    // The selected page's size without any rotation, inches.
    virtual double GetPageWidth() const = 0;
    virtual double GetPageHeight() const = 0;
    // Renders the selected page, turned to its angle, at dpi with its top-left
    // corner on pixel (0, 0) into width x height pixels (0xAARRGGBB words,
    // bytesPerRow apart), on white paper; false when it cannot.
    virtual bool RenderPage(double dpi, int width, int height, BYTE* bits, int bytesPerRow) = 0;

    using Factory = std::function<std::unique_ptr<IPDFRenderer>()>;
    // Installs the renderer the program uses; an empty factory removes it.
    static void SetFactory(Factory factory);
    // A new renderer; null when none is installed or it cannot start.
    static std::unique_ptr<IPDFRenderer> Create();
};
