// Which class a project file's type code stands for, array by array.
//
// Every owning array of the project stores, per element, the element's
// 16-bit type code before the element itself; the code alone decides the
// class that is created when the file is read. The rows below are the one
// table of those codes. Component kinds are not listed: they come from the
// component registry, so a family joins the project file by registering its
// kind. A code that no row (or no registered kind) answers is refused: the
// reader never guesses a class.
#pragma once

#include "platform/Types.h"

class CComponent;
class CControlsViewport;
class CLinkedFile;
class CPhysicalConnection;
class CProjectDispObj;
class CProjectServices;
class CProjectShape;

namespace ProjectObjectFactory {

// Each returns a new object of the code's class, constructed for the
// project where the class takes one, or null for a code the array does not
// hold.
CComponent* CreateComponent(CProjectServices* project, WORD code);
CProjectDispObj* CreateConnector(CProjectServices* project, WORD code);
CProjectDispObj* CreateFloorPlanWall(CProjectServices* project, WORD code);
CProjectDispObj* CreateFloorPlanRoom(CProjectServices* project, WORD code);
CProjectDispObj* CreateFloorPlanObj(CProjectServices* project, WORD code);
CProjectDispObj* CreateAnnotation(CProjectServices* project, WORD code);
CProjectShape* CreateProjectShape(CProjectServices* project, WORD code);
CControlsViewport* CreateControlsViewport(CProjectServices* project, WORD code);
CLinkedFile* CreateLinkedFile(WORD code);

// Component codes that a project file never holds in its component array
// (retired kinds and a part its host writes itself), refused even when some
// kind answers them.
bool IsRetiredComponentCode(WORD code);

// Old component kinds that reading replaces by their successors: the object
// is read as stored, then the family of the successor builds the replacement
// from it (a fire/smoke damper of one kind becomes a fire, a smoke or a
// fire-smoke damper; an imposed heating or cooling load an imposed load ...).
// The read object is deleted; the replacement takes its place in the array
// and is not read again. A stored code whose old kind is not registered is
// refused like any unknown code.
using ComponentReplaceFn = CComponent* (*)(CProjectServices* project, CComponent* read);
// The stored codes that have a successor.
bool IsReplacedComponentCode(WORD code);
// Registers the conversion of a stored code; FALSE, and nothing registered,
// for a code without a successor.
bool RegisterComponentReplacement(WORD storedCode, ComponentReplaceFn replace);
// The replacement of a read component, or null to keep it as read (no
// conversion registered, or the conversion keeps it).
CComponent* ReplaceReadComponent(CProjectServices* project, CComponent* read);
// Forgets every registered conversion (tests).
void ResetComponentReplacements();

// Fixed codes of the single-class arrays.
constexpr WORD kPhysicalConnectionCode = 0x21;
constexpr WORD kCostDataCode = 0x27;
constexpr WORD kElectricalDataCode = 0x28;
constexpr WORD kControlPointCode = 0x2A;
constexpr WORD kRelatedDocumentCode = 0x2C;
constexpr WORD kNoteCode = 0x25;

}  // namespace ProjectObjectFactory
