// The component registry: which kind, with which options, draws a shape id.
//
// Every drawing symbol of a component is named by a shape id below 8818. Each
// kind answers the shape id of its current symbol itself
// (CComponent::GetShapeId); the registry answers the reverse question and
// builds a prototype of the right kind for any shape id, kept in a cache of one
// prototype per id for the rest of the run.
//
// The table is data: each kind registers one row (its place in the fixed row
// order, its class name, its shape records and how to build it), so this layer
// never compiles against the kinds. A shape record is a fixed-length run of
// bytes: the shape id (WORD, little-endian), the floor-plan flag, then the
// kind's option bytes (option byte 4 is the fifth byte of the record; in
// almost every kind it starts with the top-view flag).
#pragma once

#include "platform/Types.h"

#include <span>
#include <vector>

class CComponent;
class CProjectServices;

// The number of rows of the full table, one per component kind.
constexpr int COMPONENT_KIND_ROWS = 158;

struct ComponentKindEntry {
    // Builds a new component of the kind for the record (the constructor
    // arguments the record's options stand for).
    using CreateFn = CComponent* (*)(CProjectServices* project, const BYTE* record);
    // The settings that follow the floor-plan flag (type setters, per-scenario
    // values, quantity, drive responsibility); may be null.
    using ConfigureFn = void (*)(CComponent* component, const BYTE* record);

    int row = -1;                    // place in the fixed row order, 0 to 157
    const char* className = "";
    const BYTE* records = nullptr;   // recordCount records of recordLength bytes
    int recordLength = 4;
    int recordCount = 0;
    CreateFn create = nullptr;
    ConfigureFn configure = nullptr;

    WORD GetRecordShapeId(int i) const;
    // The position of the record of the id, or -1.
    int FindShapeRecord(WORD shapeId) const;
    // The record of the id, or the kind's first record.
    const BYTE* GetShapeRecord(WORD shapeId) const;
    CComponent* CreatePrototype(CProjectServices* project, WORD shapeId) const;
};

// Adds a kind's row. Returns FALSE, and adds nothing, when the row number is
// taken, a record is malformed or a shape id is outside 0 to 8817 or already
// belongs to another row.
BOOL RegisterComponentKind(const ComponentKindEntry& entry);
// The row that knows the id, or null.
const ComponentKindEntry* FindComponentKind(WORD shapeId);
// The registered rows in row order.
std::vector<const ComponentKindEntry*> GetComponentKinds();

// The cached prototype of the shape id, built on first demand; null when no
// row knows the id. The cache owns it; it is pointed at the project of every
// request.
CComponent* GetComponentPrototype(CProjectServices* project, WORD shapeId);
// A new component of the registered kind whose objects carry the object-type
// code (the code a project file stores before each component), built for the
// project from the kind's first shape record; null when no registered kind
// has that code. The first row in row order that answers the code wins; the
// free-shape kinds answer after the rows.
CComponent* CreateComponentForObjectType(CProjectServices* project, WORD objectType);

// Kinds drawn by themselves (shape SHAPE_FREE: the tees) or built at run
// time (SHAPE_BUILT_AT_RUN_TIME: floor-plan details) own no shape record and
// so no row; they join by their object-type code alone, so that the
// project reader and CProject::CreateTee build them. FALSE, and nothing
// registered, for a null function or a code that a kind already answers.
using FreeShapeKindFactory = CComponent* (*)(CProjectServices* project);
BOOL RegisterFreeShapeKind(WORD objectType, const char* className, FreeShapeKindFactory create);
// The class name registered for the code, or null.
const char* FindFreeShapeKindClassName(WORD objectType);

// Variable-speed drives are no row of the table (they are made for a host,
// never from a symbol): their family hands the registry the way to build one
// so that the base can add drives without compiling against them.
using VariableSpeedDriveFactory = CComponent* (*)(CProjectServices* project);
void SetVariableSpeedDriveFactory(VariableSpeedDriveFactory factory);
// A new drive for the project; null while no family has set the factory.
CComponent* CreateVariableSpeedDrive(CProjectServices* project);

// Deletes every cached prototype (program end); later requests build anew.
void FreeComponentPrototypes();
// Empties the registry and the cache: the rows of the plain component and
// its network part stay; the free-shape kinds and the drive factory are
// cleared. Tests start from
// here.
void ResetComponentRegistry();
