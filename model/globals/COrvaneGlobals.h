// Every program-wide object of Orvane in one place: built before the
// application starts, used on the main thread for the whole run, and rebuilt
// as at program start by ResetOrvaneGlobals (which tests call between cases).
//
// Contents, in their order of construction: the application-level values, the
// tool-dialog working values with the plain water, the program-wide project
// defaults with the material tables and prefixes, the wizard answers, the
// sort descriptors of the list views, the class registry of the grid cells
// and toolbar buttons, the default unit formatter used where no project is
// at hand, and the answer records of the system wizards.
#pragma once

#include "model/defaults/CProgramDefaults.h"
#include "model/defaults/CSortDescriptors.h"
#include "model/defaults/CToolDialogDefaults.h"
#include "model/defaults/CWizardDefaults.h"
#include "model/defaults/SCatalogueLookups.h"
#include "model/defaults/VoltPhaseList.h"
#include "model/globals/CClassRegistry.h"
#include "model/units/CUnitFormatter.h"
#include "platform/CString.h"

#include <memory>

class COrvaneGlobals {
public:
    // Gap between neighbouring pages in the page-layout mode of the schematic
    // view, in page units (inches), and the offset of each page's shadow.
    static constexpr double kPageGap = 0.1;
    // Name under which selected objects go on the clipboard as project data.
    static constexpr const char* kProjectClipboardFormatName = "Orvane Project";

    explicit COrvaneGlobals(const SCatalogueLookups& lookups = {}, PipeSizeProvider pipeSizes = {});
    COrvaneGlobals(const COrvaneGlobals&) = delete;
    COrvaneGlobals& operator=(const COrvaneGlobals&) = delete;

    const SCatalogueLookups& GetLookups() const { return m_Lookups; }
    const PipeSizeProvider& GetPipeSizeProvider() const { return m_PipeSizes; }

    const double m_dPageShadowOffset = kPageGap * 0.5;
    // The placeholder text of the coordination-file menu, captured the first
    // time that menu is updated.
    CString m_strCoordinationMenuText;
    // Raised by a tee whenever it sets a port's flow kind in every scenario;
    // the project's tee settling clears it and repeats while it comes back.
    BOOL m_bTeeFlowKindsChanged = FALSE;
    // Raised by the document manager while it opens the project file its
    // file dialog chose; a project read meanwhile forgets its printer and
    // paper, which belonged to another machine.
    BYTE m_bPrinterResetOnOpen = 0;

    CToolDialogDefaults m_ToolDialogs;
    CProgramDefaults m_Defaults;
    CWizardDefaults m_Wizards;
    CSortDescriptors m_SortDescriptors;
    const CClassRegistry m_Classes;
    CUnitFormatter m_DefaultUnitFormatter;
    // The answer records of the system wizards. Their classes sit in the
    // assemblies layer above this one, which makes them on first use
    // (WizardRecords()); they go with this object, so a reset gives the
    // records of a program start.
    std::shared_ptr<void> m_pWizardRecords;

private:
    SCatalogueLookups m_Lookups;
    PipeSizeProvider m_PipeSizes;
};

// The program's one instance.
COrvaneGlobals& OrvaneGlobals();
// Replaces it by one in the state of a program start. The catalogue lookups
// and the pipe size provider of the current instance are kept unless new ones
// are given.
void ResetOrvaneGlobals();
void ResetOrvaneGlobals(const SCatalogueLookups& lookups, PipeSizeProvider pipeSizes);

// Short ways to the objects most code reads.
inline CUnitFormatter& DefaultUnitFormatter() { return OrvaneGlobals().m_DefaultUnitFormatter; }
inline const CFluid& PlainWater() { return OrvaneGlobals().m_ToolDialogs.GetWater(); }
inline CProgramDefaults& ProgramDefaults() { return OrvaneGlobals().m_Defaults; }

// The default identification prefix of a type code ("???" when the defaults
// hold none, as before the first project fills them), and its replacement.
inline CString GetDefaultIDPrefix(short nType) { return ProgramDefaults().m_Prefixes.GetPrefix(nType); }
inline void SetDefaultIDPrefix(short nType, const CString& strPrefix)
{
    ProgramDefaults().m_Prefixes.SetPrefix(nType, strPrefix);
}
