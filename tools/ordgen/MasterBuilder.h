// Turns resolved symbols of the symbol source into the program's own drawing
// masters (CComponentMaster with its primitives, connect point masters,
// controls description and annotation points) and writes the component
// master data file through the data file class.
#pragma once

#include "tools/ordgen/SymbolSource.h"

#include <memory>
#include <string>
#include <vector>

class CComponentMaster;
class COrvaneDataFile;

namespace ordgen {

// A new master for the symbol; the caller owns it. Its bounds are computed
// from its primitives.
std::unique_ptr<CComponentMaster> BuildMaster(const ResolvedSymbol& symbol);

// Fills the data file's slots with one master per symbol. False (with a
// message) when a slot refuses its master.
bool FillDataFile(COrvaneDataFile& file, const std::vector<ResolvedSymbol>& symbols, std::string& error);

// Writes the data file to path through a temporary file beside it that
// replaces the target only when complete.
bool WriteDataFile(COrvaneDataFile& file, const std::string& path, std::string& error);

} // namespace ordgen
