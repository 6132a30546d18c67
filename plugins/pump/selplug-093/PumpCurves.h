// Evaluation of one curve-table model at a duty point, shared by the search,
// the re-check at other conditions and the performance curves.
#pragma once

#include "PumpEngine.h"

namespace PumpEngine {

struct EvalContext {
    double Flow = 0, Head = 0, Percentage = 100, FullFlow = 0;
    bool Hz50 = false;
    int Digit = 0;
    const char* TableLabel = "";
    bool Recheck = false;    // the rules of the re-check at another condition
};

// The model as evaluated: the record scaled to the supply, and the trim.
struct ModelPoint {
    PumpCurveRecord Record;
    int TrimIndexAbove, TrimIndexBelow;
    double Trim, MinFlow, MaxFlow, Ratio, EfficiencyScale;
    const char* Label;
};

struct ModelLookup {
    const PumpCurveRecord* Record = nullptr;
    int Digit = 0;
    const char* TableLabel = "";
    int Family = -1;
};

double Poly(const double* c, double q);
double FiftyHertzRatio(int digit, bool inLine);
void ScaleRecord(PumpCurveRecord& record, double ratio);
bool EvaluateCatalogueModel(const PumpCurveRecord& record, const EvalContext& context, Candidate& out, ModelPoint* point);
// The curve record of a listed curve-table code at a speed.
bool FindCurveModel(const char* code, int speed, ModelLookup& out);

}  // namespace PumpEngine
