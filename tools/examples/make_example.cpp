// make_example: writes the example project that the README's start command
// opens. A small pump set of a glycol heating loop: an expansion tank on the
// pump's suction, a filter on its discharge and a glycol feed system beside
// the tank, joined by hydronic pipes, calculated once and saved through the
// program's own project file.
//
//   make_example <Orvane.ord> <output.orp> [-v]
#include "components/pumps/CExpansionTank.h"
#include "components/pumps/CFluidFilter.h"
#include "components/pumps/CGlycolFeedSystem.h"
#include "components/pumps/CPump.h"
#include "components/pumps/PumpFamily.h"
#include "model/annotations/CAnnotationKinds.h"
#include "model/component/CComponentMaster.h"
#include "model/connectors/CPipeHydronic.h"
#include "model/document/COrvaneDataFile.h"
#include "model/document/COrvaneProjectFile.h"
#include "model/project/CProject.h"
#include "platform/CArchive.h"
#include "platform/AtomicFile.h"

#include <cstdio>
#include <memory>

namespace {

CComponent* Place(CProject& p, CComponent* c, double x, double y)
{
    p.AddComponent(c);
    c->MoveTo(CPointD(x, y));
    return c;
}

void Pipe(CProject& p, CComponent* a, int pa, CComponent* b, int pb)
{
    auto* pipe = new CPipeHydronic(&p);
    p.AddConnector(pipe);
    pipe->SetEnds(a, pa, b, pb);
    pipe->Route(FALSE);
}

void Describe(CComponent* c)
{
    for (int i = 0; c->GetConnectPoint(i); ++i) {
        const CPointD at = c->GetConnectPointLocation(i);
        std::fprintf(stderr, "  point %d medium %d dir %d at (%.2f, %.2f)\n", i, c->GetConnectPointMedium(i),
                     c->GetConnectPointDirection(i), at.x, at.y);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const bool verbose = argc == 4;
    if (argc != 3 && !verbose) {
        std::fprintf(stderr, "usage: make_example <Orvane.ord> <output.orp>\n");
        return 2;
    }
    COrvaneDataFile masters(argv[1], 0, COrvaneDataFile::kShapeIdCount);
    if (!masters.Load()) {
        std::fprintf(stderr, "make_example: cannot read %s\n", argv[1]);
        return 1;
    }
    SetComponentMasterSource(&masters);
    RegisterPumpFamilyKinds();

    auto file = std::make_unique<COrvaneProjectFile>(std::make_unique<CProject>());
    CProject& p = *file->GetProject();
    p.m_strName = "Example heating plant";

    // The glycol feed beside the expansion tank, the tank on the pump's
    // suction, the filter on its discharge.
    CComponent* feed = Place(p, new CGlycolFeedSystem(&p), 1.0, 3.0);
    CComponent* tank = Place(p, new CExpansionTank(&p), 3.0, 2.0);
    CComponent* pump = Place(p, new CPump(&p, PUMP_MEDIUM_HYDRONIC, 0), 5.5, 4.0);
    CComponent* filter = Place(p, new CFluidFilter(&p), 7.5, 2.0);
    if (verbose) {
        for (CComponent* c : {feed, tank, pump, filter}) {
            std::fprintf(stderr, "%s\n", c->GetRuntimeClass()->m_lpszClassName);
            Describe(c);
        }
    }
    Pipe(p, tank, 0, pump, 0);
    Pipe(p, pump, 1, filter, 0);

    p.Calculate(1);
    try {
        // Written whole or not at all, so a failed build leaves no half file.
        CAtomicFile out;
        out.Begin(argv[2]);
        CArchive ar(&out, CArchive::store);
        file->Serialize(ar);
        ar.Close();
        out.Commit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_example: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "make_example: %s could not be written\n", argv[2]);
        return 1;
    }
    return 0;
}
