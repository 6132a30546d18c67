// Sample projects for the reader's fuzz corpus and its benchmarks: a small
// set of projects that exercise every object array and setting the project
// file holds, written as project images.
#pragma once

#include "platform/Types.h"

#include <string>
#include <utility>
#include <vector>

// (name, bytes) of each sample.
std::vector<std::pair<std::string, std::vector<BYTE>>> MakeProjectSamples();
