// Writes the sample projects into a folder: the seed corpus of the project
// reader's fuzz target.
#include "model/globals/COrvaneGlobals.h"
#include "tests/fuzz/ProjectSamples.h"

#include <cstdio>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    ResetOrvaneGlobals();
    for (const auto& [name, bytes] : MakeProjectSamples()) {
        std::ofstream out(std::string(argv[1]) + "/" + name + ".orv", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
