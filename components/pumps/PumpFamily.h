// What the component kinds of the pump family (pumps, condensate pumps and the
// hydronic accessories) share: per-scenario record bookkeeping, the checks
// every reader of a stored kind makes, the update requests they make of their
// project, the status-text tables of their selections and the run of a
// selection over the plug-in files of a manufacturer.
//
// A kind of the family keeps its data as members and one record per project
// scenario; these helpers keep the rules that would otherwise be copied into
// every kind identical.
#pragma once

#include "model/component/CComponent.h"
#include "model/selection/CAPISelectionModule.h"
#include "plugins/common/SelectionRecords.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

#include <cstring>
#include <deque>
#include <memory>
#include <span>
#include <vector>

class CArchive;
class CComponent;
class CNetworkPathServices;
class COrvaneFile;
class CProjectDispObj;
class CProjectServices;
class CUpdateInfo;

class CDetailedReportSection;
class CSteamBackPressureInfo;
class CStructuralSchedule;

namespace pumpfamily {

// The most operating conditions a selection request carries, and the most
// per-scenario input entries a stored kind keeps.
constexpr int kMaxConditions = ORVN_SELECTION_MAX_CONDITIONS;

// --- per-scenario records --------------------------------------------------------

// Applies the project's scenario edit list to a kind's records: (-1, i)
// removes record i, (-2, i) inserts makeDefault(i) at i, (-3, i, j) inserts at
// i a copy of record j (j counted before the insertion), (-4, i, j) moves
// record i to j. An edit that does not fit the array is skipped, so a damaged
// list can never index outside it.
template <class T, class MakeDefault>
void ApplyScenarioRecordEdits(CMyArray<T>& records, const CArray<int>& edits, MakeDefault makeDefault)
{
    const INT_PTR n = edits.GetSize();
    for (INT_PTR k = 0; k < n;) {
        const int op = edits[k];
        if (op == -1 && k + 1 < n) {
            const int i = edits[k + 1];
            if (i >= 0 && i < records.GetSize())
                records.RemoveAt(i);
            k += 2;
        } else if (op == -2 && k + 1 < n) {
            const int i = edits[k + 1];
            if (i >= 0 && i <= records.GetSize())
                records.InsertAt(i, makeDefault(i));
            k += 2;
        } else if (op == -3 && k + 2 < n) {
            const int i = edits[k + 1];
            const int j = edits[k + 2];
            if (i >= 0 && i <= records.GetSize() && j >= 0 && j < records.GetSize()) {
                const T copy = records[j];
                records.InsertAt(i, copy);
            }
            k += 3;
        } else if (op == -4 && k + 2 < n) {
            const int i = edits[k + 1];
            const int j = edits[k + 2];
            if (i >= 0 && i < records.GetSize() && j >= 0 && j < records.GetSize()) {
                const T copy = records[i];
                records.RemoveAt(i);
                records.InsertAt(j, copy);
            }
            k += 3;
        } else {
            break;  // an unknown operation: the rest cannot be read safely
        }
    }
}

// Gives the array exactly count records; new ones are makeDefault(i).
template <class T, class MakeDefault>
void ResizeScenarioRecords(CMyArray<T>& records, int count, MakeDefault makeDefault)
{
    if (count < 0)
        count = 0;
    while (records.GetSize() > count)
        records.RemoveAt(records.GetSize() - 1);
    while (records.GetSize() < count)
        records.Add(makeDefault(static_cast<int>(records.GetSize())));
}

// --- archive ---------------------------------------------------------------------------

// Stops the load with the invalid-format error.
[[noreturn]] void ThrowFormatError(CArchive& ar, COrvaneFile* file, int stored, int supported, const char* text);
// BOOL members are stored as one byte 0 or 1; any non-zero byte reads TRUE.
void StoreBool(CArchive& ar, BOOL value);
BOOL LoadBool(CArchive& ar);

// --- update requests ------------------------------------------------------------------

// Answers the record at once through the project's dispatcher; a project
// without one leaves the defaults the record wrote into its results.
void ProcessNow(CProjectServices* project, CUpdateInfo& info);
// The connection graph the path records of a kind walk; null outside a
// project that offers one.
CNetworkPathServices* GetNetwork(CProjectServices* project);

// --- selection -------------------------------------------------------------------------

// One row of a kind's status-text table.
struct SStatusText {
    DWORD code;
    const char* text;
};
// The text of the code, or null when the table has none.
const char* FindStatusText(std::span<const SStatusText> table, int status);

// The process-wide modules of one selectable kind, one per (manufacturer
// code, full plug-in path), kept with their answer caches until the program
// ends; a deque, so adding a module never moves the others.
template <class TModule>
std::deque<TModule>& SelectionModules()
{
    static std::deque<TModule> modules;
    return modules;
}

// Asks the kind's plug-in files of the manufacturer for candidates (the
// selection module's list builder) and keeps those that name a maker or a
// model. status is raised as the list builder raises it. TRUE when out holds
// at least one candidate.
template <class TModule, class TSpec = typename TModule::SpecificationData>
BOOL RunPluginSelection(WORD manufacturer, const std::vector<CString>& paths,
                        const typename TModule::SelectionData& request, std::vector<TSpec>& out, int& status)
{
    CollectSelectionCandidates(SelectionModules<TModule>(), manufacturer, paths, request, out, status);
    std::erase_if(out, [](const TSpec& r) { return r.Manufacturer[0] == '\0' && r.Model[0] == '\0'; });
    return out.empty() ? FALSE : TRUE;
}

// The automatic selection of the family's selectable kinds, once the input
// has been checked: the request is built, the plug-in asked when the input
// allowed it (status -1), the chosen candidate taken through apply (which
// answers whether anything changed), and the properties shown on a change
// when asked. A plug-in that cannot be asked (missing, failing, no maker)
// says nothing about the catalogue: the component keeps the model it has.
template <class TRequest, class TSpec, class TFill, class TRun, class TChoose, class TApply>
BOOL SelectFromPlugin(CComponent& component, int mode, BOOL showProperties, TFill fill, TRun run,
                      TChoose choose, TApply apply)
{
    TRequest request;
    fill(request);
    TSpec chosen;
    std::memset(&chosen, 0, sizeof chosen);
    if (component.GetSelectionStatus() == -1) {
        std::vector<TSpec> list;
        run(list, request);
        const int pick = choose(list);
        if (pick >= 0) {
            chosen = list[pick];
            component.SetSelectionStatus(-1);
        } else if (IsSelectionModuleFailure(component.GetSelectionStatus())) {
            return FALSE;
        }
    }
    const BOOL changed = apply(chosen, request, mode != 0 ? TRUE : FALSE);
    if (changed && showProperties)
        component.EditProperties(nullptr, nullptr, 0x80000001);
    return changed;
}

// A maker's list of types ends with 0xFF, the list of makers with 0xFFFF.
bool TypeListHas(const BYTE* types, BYTE type);
// The first maker whose type list holds the type; 0xFFFF when none does.
WORD FindMakerOfType(const WORD* makers, const BYTE* (*typesOf)(WORD maker), BYTE type);

// A zero-terminated text of a fixed-size record field (a plug-in that fills
// the whole field without a terminator is read up to the field's end).
template <size_t N>
CString FieldText(const char (&field)[N])
{
    size_t n = 0;
    while (n < N && field[n] != '\0')
        ++n;
    return CString(std::string(field, n).c_str());
}

// The component's line on the structural schedule when it is marked for it:
// its identification, type name, location and quantity with the weight
// (lb) and outline (in) the kind gives.
void AddStructuralEntry(CComponent& component, CStructuralSchedule& schedule, double weight, double length,
                        double width, double height);

// The "Back pressure summary" rows of a steam component's report: what the
// objects on the scenario's critical back-pressure path add, and the
// component's own vertical lift (psi), sorted by identification and written
// one level in.
void WriteBackPressureSummary(CDetailedReportSection& section, CComponent& component,
                              CSteamBackPressureInfo& path, double verticalLift);

}  // namespace pumpfamily

// Registers the registry rows of every kind of the family, so that the
// project file and the insert commands can build them. FALSE when a row was
// refused (registered twice, or its shape records are missing).
BOOL RegisterPumpFamilyKinds();
// The air vent, chemical feed system, deaerator, expansion tank, flash vessel,
// fluid filter and glycol feed system.
BOOL RegisterHydronicAccessoryKinds();
