// Inside the project reader and writer: the pieces that the current layout
// (CProjectSerialize.cpp) and the older layouts (CProjectLoadOld.cpp) share.
// Not for use outside those two files.
#pragma once

#include "model/project/CProject.h"
#include "platform/CArchive.h"

namespace ProjectFileIO {

// One read or write of the project part: the archive, the file context and
// the stored version of the project class (the current one when storing).
struct Context {
    CProject& p;
    CArchive& ar;
    COrvaneFile* file;
    WORD V;

    bool Storing() const { return ar.IsStoring(); }
    bool Loading() const { return ar.IsLoading(); }

    void Byte(BYTE& v);
    // Booleans: written 0 or 1, read true for any nonzero byte.
    void Bool(BYTE& v);
    void Real(double& v);
    void Text(CString& v);
    void Dword(DWORD& v);
    void Int(int& v);
    // A byte that indexes a table of total entries.
    void Index(BYTE& v, int total);
    // Values read and thrown away; written as zeros.
    void DropBytes(int n);
    void DropReal() { double d = 0; Real(d); }
    void DropBool() { BYTE b = 0; Byte(b); }
    void DropWord()
    {
        WORD w = 0;
        if (Storing())
            ar << w;
        else
            ar >> w;
    }
    void DropText() { CString s; Text(s); }

    [[noreturn]] void Fail(const char* text);
};

// Row pieces used by both layouts.
void SerializeCalloutsRefrigerantSwitchAndReals(Context& c);
void SerializeCalloutsRefrigerantTexts(Context& c);
void SerializeCalloutsVRF(Context& c);
void SerializeSelectionAirStates(Context& c, bool oldOrder);
void SerializeSelectionSwitch(Context& c);
void SerializeDuctCost(Context& c);
void SerializeFanCoil(Context& c);
void SerializeFinnedRadiator(Context& c);
void SerializeHeatPumpFA(Context& c);
void SerializePassiveChilledBeam(Context& c);
void SerializeUnitHeater(Context& c);
void SerializeWiringCost(Context& c, int kind);
// Brings stored diameter rows in line with the built-in table of the
// material (both ordered by size).
void MergeDiameterTable(CPipeDiameterDataArray& stored, const CPipeDiameterDataArray& builtIn);
// A pipe service record in the form of the context's version.
void SerializePipeService(Context& c, EPipeService kind);

// What follows row 50 in files before the prefix table (versions 0 to 72):
// settings, pipe services and ID prefixes in their old order. Dropped values
// are written as zeros (files of older versions are only written to test
// their reading).
void SerializeOldSettingsTail(Context& c);
// How many items of a kind ('P' prefix, 'b', 'o', 'w', 's' dropped values,
// 'g' groups) the old order holds for a version.
int CountOldSettingsItems(int version, char kind);
// Coordination exports of the old forms: one old export type with its
// enabled byte and format, and the three code bytes of versions 7 to 11.
void EnableOldCoordinationExport(CProject& p, BYTE oldType, BYTE enabled, BYTE format);
void EnableOldCoordinationCodes(CProject& p, BYTE code1, BYTE code2, BYTE code3);

}  // namespace ProjectFileIO
