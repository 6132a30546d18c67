// The insert commands of the schematic view: command ids 41310-52269, one
// block of ids per component kind. An id alone says which kind to build and
// with which initial codes (placement, medium, usages, type ...). The blocks
// and the id-to-code rules are data (InsertCommandRules.cpp) read by the one
// decoder here; a kind's constructor is reached through the factory its
// family registers, and the ids of kinds without a factory stay disabled.
#pragma once

#include "platform/Types.h"

#include <functional>
#include <string>

class CComponent;
class CProject;

// The decoded codes of an insert command, in decoding order.
struct CInsertCodes {
    const char* className = "";
    BYTE codes[8] = {};
    int count = 0;
};

// A block of ids served by one kind.
struct CInsertBlock {
    UINT first;
    UINT last;
    const char* className;
};

// The ids first..last of one menu: the codes the menu fixes, then the item's
// codes: itemWidth codes from items[(id - first) * itemWidth] when a list is
// given (itemCount items), else the one code id - first + add; none
// (kNoItemCode) when the menu's items carry no code of their own; then the
// codes the menu fixes after the item's (a package or two-pipe flag). Items
// of several codes serve the menus whose items differ in more than a type
// (coil usages, fan-coil arrangements, the sizes of floor-plan details and
// the fixture units of imposed fixtures).
struct CInsertRule {
    static constexpr short kNoItemCode = -1000;
    UINT first;
    UINT last;
    const char* className;
    BYTE fixed[6];
    BYTE fixedCount;
    short add;
    const BYTE* items;
    BYTE itemCount;
    BYTE tail[2] = {};
    BYTE tailCount = 0;
    BYTE itemWidth = 1;
};

class CInsertCommandTable {
public:
    enum : UINT { FirstId = 41310, LastId = 52269 };

    using Factory = std::function<CComponent*(CProject* project, const CInsertCodes& codes)>;
    // Whether a component of the kind carries the codes (the radio mark of
    // the item while it is being inserted); without one the class decides.
    using Matcher = std::function<bool(CComponent* component, const CInsertCodes& codes)>;

    // The block that holds the id; null outside every block.
    static const CInsertBlock* FindBlock(UINT id);
    // The codes of an id; FALSE for ids no rule covers.
    static BOOL Decode(UINT id, CInsertCodes& codes);
    // A kind's family makes the kind insertable by registering how it is
    // built from its codes (replacing an earlier registration).
    static void RegisterFactory(const char* className, Factory factory, Matcher matcher = {});
    static void UnregisterFactory(const char* className);
    static const Factory* FindFactory(const char* className);
    static const Matcher* FindMatcher(const char* className);

    static int GetBlockCount();
    static const CInsertBlock& GetBlock(int index);
};

// Registers the factories of every kind built so far (program start, tests).
void RegisterInsertFactories();
