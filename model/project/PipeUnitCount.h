// Counting stock lengths of pipe for the bill of materials: how many units of
// one material and size the pipes of a group need when offcuts are reused,
// and how many joints cutting them takes per pipe. Lengths in ft.
#pragma once

#include <vector>

struct SPipeUnitInput {
    std::vector<double> segmentLengths;  // ft
    int nJointCount = 0;                 // written when joints are counted
};

// unitLength: length of one stock unit; minLength: shortest offcut that may
// start a joined pair; allowance: waste added as a fraction of the length
// used. A unit length of 0 or less gives 0 units (and changes no joint
// count) instead of looping for ever.
double CountPipeUnits(std::vector<SPipeUnitInput*>& group, double unitLength, double minLength, double allowance,
                      bool countJoints);
