// Writes seed files for the fuzz targets of the component master data file
// and the hydronic-system wizard file: a few masters in the current format,
// an empty data file, and wizard files with and without a record.
#include "model/component/CComponentMaster.h"
#include "model/document/COrvaneDataFile.h"
#include "model/document/COrvaneSystemHydronicFile.h"
#include "model/globals/COrvaneGlobals.h"
#include "platform/CArchive.h"
#include "platform/CFile.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct StandInRecord {
    CString name = "Primary loop";
    std::vector<double> values{180.0, 160.0, 40.5};

    void Serialize(CArchive& ar, COrvaneFile* file)
    {
        file->SetVersion(0x7F00, 0);
        ar << name << static_cast<DWORD>(values.size());
        for (double v : values)
            ar << v;
    }
};

std::vector<BYTE> Write(COrvaneFile& file)
{
    CMemFile mem;
    CArchive ar(&mem, CArchive::store);
    file.Serialize(ar);
    ar.Close();
    return mem.Detach();
}

bool Save(const std::string& path, const std::vector<BYTE>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA-FILE-FOLDER WIZARD-FILE-FOLDER\n", argv[0]);
        return 2;
    }
    ResetOrvaneGlobals();
    const std::string dataFolder = argv[1];
    const std::string wizardFolder = argv[2];

    COrvaneDataFile empty("seed.ord", 0, 4);
    COrvaneDataFile masters("seed.ord", 0, 16);
    for (WORD id : {WORD{1}, WORD{5}, WORD{15}}) {
        auto* m = new CComponentMaster(id);
        CMyArray<WORD> fields;
        fields.Add(2);
        m->m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(0.5, 0.25), 0, fields));
        masters.SetComponentMaster(m);
    }
    StandInRecord record;
    COrvaneSystemHydronicFile withRecord(&record);
    COrvaneSystemHydronicFile withoutRecord(static_cast<StandInRecord*>(nullptr));

    const bool ok = Save(dataFolder + "/empty.ord", Write(empty)) && Save(dataFolder + "/masters.ord", Write(masters))
                    && Save(wizardFolder + "/record.orwsh", Write(withRecord))
                    && Save(wizardFolder + "/empty.orwsh", Write(withoutRecord));
    return ok ? 0 : 1;
}
