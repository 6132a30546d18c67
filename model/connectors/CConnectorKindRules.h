// What splitting, joining and tee creation need to know of each connector
// kind, kept as one table row per kind so that the cut, the join and the tee
// follow the same rules for every kind instead of one hand-written copy each.
//
// A row names the kind's run-time class, the tee that splits a line of the
// kind, where the kind keeps the length the user entered and the fittings the
// user counted, and whether it has a fitting method whose "fitting factor"
// choice (6) means no counts were entered. Classes without a row (the plain
// connector of a viewport copy) split and join as the bare connector does.
#pragma once

#include "platform/Types.h"

class CConnector;
struct CRuntimeClass;

struct CConnectorKindRules {
    const CRuntimeClass* runtimeClass;
    WORD teeType;  // object type of the tee kind (0 for none)
    // The length the user entered, ft; the part a split makes starts at 0.
    double* (*enteredLength)(CConnector& c);
    // The user fitting counts (null and 0 for kinds without any).
    DWORD* (*userFittings)(CConnector& c);
    int userFittingCount;
    // The fitting method (null for kinds without one). A joined line whose
    // method is the fitting factor takes the other's method and counts.
    BYTE* (*fittingMethod)(CConnector& c);
    // Both parts of a split let go of the flow directions an end dictates.
    BOOL resetsDictatedFlow;
};

// The row of the connector's exact class; null for a class without one.
const CConnectorKindRules* FindConnectorKindRules(const CConnector& c);
