#include "components/boilers/CondensateNeutralizerTypes.h"

#include <iterator>

namespace {

constexpr WORD kMakerAxiom = 36;

constexpr WORD kMakers[] = {kMakerAxiom, 0, 0xFFFF};
constexpr BYTE kAxiomTypes[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 0xFF};
constexpr BYTE kGenericTypes[] = {0, 1, 2, 0xFF};

struct CTypeText {
    const char* longName;
    const char* shortName;
};

constexpr CTypeText kTypes[] = {
    {"Other", "Other"},
    {"Capsule", "Capsule"},
    {"Tank", "Tank"},
    {" Any Standard", "Standard"},
    {"NC-1 NeutraPal (Capsule)", "Capsule"},
    {"NC-2 NeutraPal (Capsule)", "Capsule"},
    {"NT25 NeutraPro (Tank)", "Tank"},
    {"NT25 NeutraPro; 2 in Series (Tank)", "Tank"},
    {"NT25-P18 NeutraPump (Tank with Pump)", "Tank with Pump"},
    {"NC-1W NeutraPal (Wall Hung)", "Wall Hung"},
    {"NT1-P NeutraPump (Tank with Pump)", "Tank with Pump"},
    {"NT15 NeutraPro (Tank)", "Tank"},
};

}  // namespace

const WORD* GetCondensateNeutralizerManufacturerList() { return kMakers; }

const BYTE* GetCondensateNeutralizerManufacturerTypeList(WORD maker)
{
    return maker == kMakerAxiom ? kAxiomTypes : kGenericTypes;
}

CString GetCondensateNeutralizerTypeString(BYTE type, BOOL shortForm)
{
    if (type >= std::size(kTypes))
        return CString();
    return shortForm ? kTypes[type].shortName : kTypes[type].longName;
}

WORD FindCondensateNeutralizerManufacturer(BYTE type)
{
    for (const WORD* m = kMakers; *m != 0xFFFF; ++m)
        for (const BYTE* t = GetCondensateNeutralizerManufacturerTypeList(*m); *t != 0xFF; ++t)
            if (*t == type)
                return *m;
    return 0xFFFF;
}

BYTE MatchCondensateNeutralizerTypeToManufacturer(BYTE type, WORD maker)
{
    if (FindCondensateNeutralizerManufacturer(type) == maker)
        return type;
    if (maker == 0) {
        switch (type) {
        case 3: case 4: case 5: case 9: return 1;    // capsules and the wall-hung capsule
        case 6: case 7: case 8: case 10: case 11: return 2;  // tanks
        default: return 0;
        }
    }
    if (maker == kMakerAxiom) {
        if (type == 1)
            return 4;
        if (type == 2)
            return 6;
        return 3;
    }
    return type;
}
