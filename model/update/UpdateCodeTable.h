// The update codes that objects use to ask for values depending on other
// objects: group << 24 | item << 16. One row per code gives the type of its
// results, the default written into a result when it is added, and how a
// queued answer is tested for a change. CUpdateInfo reads this table and
// nothing else decides a code's default or change test.
#pragma once

#include "platform/Types.h"

// The type of value a code's result slots point to.
enum class UpdateValue : BYTE {
    Double,            // double, default in m_dDefault
    DoubleThenRecord,  // first result a double, further results load lists (reset)
    Byte,              // BYTE, default in m_dDefault
    ByteThenDouble,    // first result a BYTE, further results doubles, all 0
    Int,               // int 0
    Text,              // CString, emptied
    VoltPhase,         // CVoltPhase, volts m_dDefault, phases m_nDefault2
    Psychrometric,     // CPsychrometricData, reset with no given property
    Fluid,             // CFluid, water at concentration 0
    TextList,          // CStringArray, emptied
    Record,            // a record type of its own (load lists, fixture units,
                       // unit and space records), reset by the type
    RecordNoDefault,   // a path record the asker prepared: left as it is
};

// How Run decides that the dispatcher's answer changed a result.
enum class UpdateTest : BYTE {
    None,         // never changed
    Double1,      // result 0, |a - b| >= tolerance
    Double2,      // results 0 and 1
    Double3,      // results 0, 1 and 2
    ByteDouble3,  // result 0 exactly as a byte, results 1 to 3 as doubles
    Byte,         // result 0 exactly
    Int,          // result 0 exactly
    Whole,        // result 0 by the type's own inequality
    TextList,     // result 0 sorted and joined with "/" before comparing
    RecordValue,  // the record's change value (a loss sum, a critical path)
};

struct UpdateCodeRow {
    DWORD m_dwCode;
    UpdateValue m_value;
    double m_dDefault;
    int m_nDefault2;
    UpdateTest m_test;
    double m_dTolerance;
};

// Every code, ascending; count receives the number of rows.
const UpdateCodeRow* GetUpdateCodeRows(int* count = nullptr);
// The row of a code; null for a code without default and change test (the
// value queries that never travel as update records).
const UpdateCodeRow* FindUpdateCode(DWORD code);
