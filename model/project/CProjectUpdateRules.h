// The update codes whose answer needs a rule of its own rather than one of
// the plain walks of the dispatcher: psychrometric, water and steam
// properties computed from the record alone, network-wide scans with their
// per-network caches, the extreme temperatures and air states of a network,
// the unit a section sits in, and the flow and pipe questions of every pipe
// medium. CProject::ProcessUpdate looks a code up here after its own tables.
#pragma once

#include "platform/Collections.h"
#include "platform/Types.h"

class CProject;
class CUpdateInfo;

namespace UpdateRules {

// A rule computed from the record's sources and the project alone.
using DirectRule = void (*)(CProject& project, CUpdateInfo& record);
// A rule that walks or scans the connection graph. path holds the start
// elements (starts of them) and grows while the rule walks.
using GraphRule = void (*)(CProject& project, CUpdateInfo& record, CMyArray<int>& path, int starts);

DirectRule FindDirect(DWORD code);
GraphRule FindGraph(DWORD code);

}  // namespace UpdateRules
