// ordgen: builds the component master data file from the symbol source.
//
//   ordgen <symbols folder> <output .ord>
//   ordgen --records <output header> <symbols folder>
//
// The first form resolves and checks every symbol and writes the binary data
// file; the second writes the registry's shape records as a C++ header.
#include "model/document/COrvaneDataFile.h"
#include "tools/ordgen/MasterBuilder.h"
#include "tools/ordgen/SymbolSource.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

bool Load(const std::string& folder, ordgen::SymbolSource& source, std::vector<ordgen::ResolvedSymbol>& symbols)
{
    source.ParseFolder(folder);
    symbols = source.Resolve();
    for (const std::string& e : source.Errors())
        std::fprintf(stderr, "ordgen: %s\n", e.c_str());
    return source.Errors().empty();
}

} // namespace

int main(int argc, char** argv)
{
    ordgen::SymbolSource source;
    std::vector<ordgen::ResolvedSymbol> symbols;
    if (argc == 4 && std::string(argv[1]) == "--records") {
        if (!Load(argv[3], source, symbols))
            return 1;
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << ordgen::MakeShapeRecordHeader(source, symbols);
        if (!out) {
            std::fprintf(stderr, "ordgen: cannot write %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: ordgen <symbols folder> <output .ord>\n"
                             "       ordgen --records <output header> <symbols folder>\n");
        return 2;
    }
    if (!Load(argv[1], source, symbols))
        return 1;
    COrvaneDataFile file(CString(argv[2]), 0, COrvaneDataFile::kShapeIdCount);
    std::string error;
    if (!ordgen::FillDataFile(file, symbols, error) || !ordgen::WriteDataFile(file, argv[2], error)) {
        std::fprintf(stderr, "ordgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("ordgen: %zu symbols written to %s\n", symbols.size(), argv[2]);
    return 0;
}
