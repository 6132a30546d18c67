// The tee kinds as one table: what tells the tees of the media apart when
// nothing else does. A kind's class takes its row in its defaults; the
// registry learns every kind from the same rows.
#pragma once

#include "platform/Types.h"

class CComponent;
class CProjectServices;
struct CRuntimeClass;

struct STeeKind {
    const char* className;
    WORD objectType;            // the code the project file stores the tee under
    BYTE medium;                // of the three connect points: the connectors' medium
    const char* typeName;
    const CRuntimeClass* connectorClass;
    // Pipe and wiring tees are in no report but may join the bill of
    // materials, where they list their own cost line; a duct tee keeps the
    // base's report words and entries.
    BYTE billOfMaterialsOnly;
    CComponent* (*create)(CProjectServices* project);
};

// Rows of the table, in object-type order.
enum class TeeKind : int {
    Duct,
    PipeHydronic,
    PipeSteam,
    WiringControlAnalog,
    WiringControlDigital,
    WiringControlNetwork,
    WiringControlPower,
    PipeDomestic,
    PipeDWV,
    PipeRefrigerant,
    PipeVRF,
    PipePressurizedWater,
    Count
};

const STeeKind& GetTeeKind(TeeKind kind);
// The row of an object-type code, or null.
const STeeKind* FindTeeKindOfObjectType(WORD objectType);
// The row whose connect points carry the medium, or null.
const STeeKind* FindTeeKindOfMedium(BYTE medium);

// Registers every tee kind with the component registry, so that the project
// reader and CProject::CreateTee build tees by their object-type code. FALSE
// when the registry refuses one.
BOOL RegisterTeeKinds();
