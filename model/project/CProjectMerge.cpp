// CProject: merging another project's objects (paste and insert) and copying
// chosen kinds of project-wide data from another project.
#include "model/project/CProject.h"

#include "model/display/CAnnotation.h"
#include "model/document/CLinkedData.h"
#include "model/undo/CUndoInsertRemove.h"

namespace {

// Raises two counters and lowers them again however the block is left: a
// refused merge must leave undo compaction and graph rebuilds working.
class CMergeSuspension {
public:
    explicit CMergeSuspension(CProject& p) : m_p(p)
    {
        m_p.SuspendUndoMerge();
        m_p.SuspendGraph();
    }
    ~CMergeSuspension()
    {
        m_p.ResumeGraph();
        m_p.ResumeUndoMerge();
    }
    CMergeSuspension(const CMergeSuspension&) = delete;
    CMergeSuspension& operator=(const CMergeSuspension&) = delete;

private:
    CProject& m_p;
};

// Appends a copy of every entry of the source list for which the list holds
// no equal entry.
template <class List, class Equal>
void AppendMissingCopies(List& list, const List& source, Equal equal)
{
    const INT_PTR held = list.GetSize();
    for (INT_PTR i = 0; i < source.GetSize(); ++i) {
        const auto* entry = source[i];
        if (!entry)
            continue;
        bool found = false;
        for (INT_PTR k = 0; k < held && !found; ++k)
            found = list[k] && equal(*list[k], *entry);
        if (!found)
            list.Add(new std::remove_const_t<std::remove_pointer_t<decltype(entry)>>(*entry));
    }
}

}  // namespace

CLinkedFile* CProject::FindLinkedFile(const CLinkedFile& like) const
{
    for (CLinkedFile* f : m_LinkedFileArray)
        if (f && f->GetRuntimeClass() == like.GetRuntimeClass() && f->GetPath().CompareNoCase(like.GetPath()) == 0)
            return f;
    return nullptr;
}

void CProject::AddLinkedData(CLinkedFile* file, CLinkedData* data)
{
    const int fileIndex = static_cast<int>(FindFromEndIndex(file));
    CLinkedDataArray& records = file->GetLinkedData();
    const int index = static_cast<int>(records.GetSize());
    if (!m_nUndoSuspend && fileIndex >= 0)
        AddUndoItem(new CUndoLinkedDataInsert(data, index, fileIndex));
    records.InsertAt(index, data);
}

INT_PTR CProject::FindFromEndIndex(const CLinkedFile* file) const
{
    for (INT_PTR i = m_LinkedFileArray.GetSize() - 1; i >= 0; --i)
        if (m_LinkedFileArray[i] == file)
            return i;
    return -1;
}

void CProject::MergeProject(CProject& source)
{
    CMergeSuspension suspended(*this);
    MergeScenarios(source);  // throws, changing nothing, above the scenario limit

    if (source.m_dSchematicScaling != m_dSchematicScaling)
        source.SetSchematicScaling(m_dSchematicScaling, FALSE);
    if (source.m_dFloorPlanScaling != m_dFloorPlanScaling)
        source.SetFloorPlanScaling(m_dFloorPlanScaling, FALSE);

    for (CComponent* c : source.m_ComponentArray)
        if (c) {
            AddComponent(c, nullptr);
            c->SetGeometryDirty();
        }
    for (CProjectDispObj* c : source.m_ConnectorArray)
        if (c)
            AddConnector(c);
    for (CProjectShape* s : source.m_ProjectShapeArray)
        if (s)
            AddProjectShape(s, nullptr);
    for (CControlsViewport* v : source.m_ControlsViewportArray)
        if (v)
            AddControlsViewport(v, nullptr);
    // The source keeps its own connection records; this project gets new
    // ones over the same objects.
    for (CPhysicalConnection* pc : source.m_PhysicalConnectionArray)
        if (pc)
            AddPhysicalConnection(new CPhysicalConnection(this, pc->GetHost(), pc->GetAttached()));
    for (CLinkedFile* file : source.m_LinkedFileArray) {
        if (!file)
            continue;
        CLinkedFile* target = FindLinkedFile(*file);
        if (!target) {
            target = file->Clone();
            AddLinkedFile(target);
        }
        for (CLinkedData* record : file->GetLinkedData())
            if (record)
                AddLinkedData(target, record->Clone());
    }
    for (CProjectDispObj* w : source.m_FloorPlanWallArray)
        if (w)
            AddFloorPlanWall(w, nullptr);
    for (CProjectDispObj* r : source.m_FloorPlanRoomArray)
        if (r)
            AddFloorPlanRoom(r, nullptr);
    for (CProjectDispObj* o : source.m_FloorPlanObjArray)
        if (o)
            AddFloorPlanObj(o, nullptr);
    for (CProjectDispObj* a : source.m_AnnotationArray)
        if (a) {
            AddAnnotation(a);
            if (auto* annotation = dynamic_cast<CAnnotation*>(a))
                annotation->RebuildText();
        }
}

void CProject::MergeProjectProperties(const CProject& source, DWORD what)
{
    if (what & MergeProperties_Notes)
        AppendMissingCopies(m_NoteArray, source.m_NoteArray, [](const CNote& a, const CNote& b) { return a == b; });
    if (what & MergeProperties_ElectricalData)
        AppendMissingCopies(m_ElectricalDataArray, source.m_ElectricalDataArray,
                            [](const CElectricalData& a, const CElectricalData& b) { return a == b; });
    if (what & MergeProperties_CostData) {
        m_DuctCostData = source.m_DuctCostData;
        m_dDuctWasteAllowance = source.m_dDuctWasteAllowance;
        for (size_t s = 0; s < m_PipeServices.size(); ++s) {
            CProjectPipeService& mine = m_PipeServices[s];
            const CProjectPipeService& theirs = source.m_PipeServices[s];
            mine.m_dWasteAllowance = theirs.m_dWasteAllowance;
            mine.m_CostSize = theirs.m_CostSize;
            mine.m_CostData = theirs.m_CostData;
            mine.m_FittingsCostData = theirs.m_FittingsCostData;
        }
        m_WiringControlCostData = source.m_WiringControlCostData;
        m_dWiringControlWasteAllowance = source.m_dWiringControlWasteAllowance;
        AppendMissingCopies(m_CostDataArray, source.m_CostDataArray,
                            [](const CCostData& a, const CCostData& b) { return a == b; });
    }
    if (what & MergeProperties_ControlPoints)
        AppendMissingCopies(m_ControlPointArray, source.m_ControlPointArray,
                            [](const CControlPoint& a, const CControlPoint& b) { return !a.IsDifferent(b); });
    // The project keeps no preferred-manufacturer lists of its own
    // (components carry their makers). The merge dialog offers this bit as
    // the domestic fixture-units-to-flow tables, which are replaced whole:
    // rows of two tables do not mix.
    if (what & MergeProperties_FixtureUnitFlows) {
        m_DomesticPipeFixtureUnitsToFlowArray.RemoveAll();
        for (const auto& row : source.m_DomesticPipeFixtureUnitsToFlowArray)
            m_DomesticPipeFixtureUnitsToFlowArray.Add(row);
        for (size_t t = 0; t < m_DomesticWaterHeaterFixtureUnitsToFlowArray.size(); ++t) {
            m_DomesticWaterHeaterFixtureUnitsToFlowArray[t].RemoveAll();
            for (const auto& row : source.m_DomesticWaterHeaterFixtureUnitsToFlowArray[t])
                m_DomesticWaterHeaterFixtureUnitsToFlowArray[t].Add(row);
        }
    }
}
