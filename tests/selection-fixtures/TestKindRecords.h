// Records of the test kind "TestKind", shared by the fixture plug-ins and the
// selection-module tests.
#pragma once

#include <cstdint>

struct TestKindSelectionData {
    uint8_t ConditionCount;
    uint8_t Mode;          // see TestKindPlugin.cpp
    uint8_t Reserved[2];
    int32_t Answer;        // what Calc returns in mode 0
    double Value;          // compared within 0.01 by the test kind
};

struct TestKindSpecificationData {
    char Manufacturer[50];
    char Model[50];
    uint32_t Index;
    double Value;
    char Folder[512];      // current directory during the call
};

enum TestKindMode : uint8_t {
    TestKind_Answer = 0,
    TestKind_Throw = 1,
    TestKind_Fault = 2,
    TestKind_WriteRequest = 3,
    TestKind_FloatingPoint = 4,
};
