#include "tools/ordgen/MasterBuilder.h"

#include "model/component/CComponentMaster.h"
#include "model/document/COrvaneDataFile.h"
#include "platform/CArchive.h"
#include "platform/CException.h"
#include "platform/CFile.h"

#include <cstdio>
#include <filesystem>

namespace ordgen {

namespace {

CDispObj* MakePrimitive(const SymPrim& p)
{
    CDispObj* obj = nullptr;
    switch (p.kind) {
    case PrimKind::Line:
        obj = new CDispObjLine(CPointD(p.v[0], p.v[1]), CPointD(p.v[2], p.v[3]));
        break;
    case PrimKind::Rect:
        obj = new CDispObjRect(CRectD(p.v[0], p.v[1], p.v[2], p.v[3]));
        break;
    case PrimKind::RoundRect:
        obj = new CDispObjRoundRect(CRectD(p.v[0], p.v[1], p.v[2], p.v[3]), CPointD(p.v[4], p.v[5]));
        break;
    case PrimKind::Ellipse:
        obj = new CDispObjEllipse(CRectD(p.v[0], p.v[1], p.v[2], p.v[3]));
        break;
    case PrimKind::Polygon:
    case PrimKind::Polyline: {
        CPointDArray pts;
        for (size_t i = 0; i + 1 < p.v.size(); i += 2)
            pts.Add(CPointD(p.v[i], p.v[i + 1]));
        if (p.kind == PrimKind::Polygon)
            obj = new CDispObjPolygon(CPointD(0.0, 0.0), pts);
        else
            obj = new CDispObjPolyline(CPointD(0.0, 0.0), pts);
        break;
    }
    }
    // Lines in black by code, so that the colour modes of the project (grey,
    // black and white) treat every symbol alike; figures filled white so that
    // what they cover is hidden, or black by code for solid marks.
    obj->m_LineColorCode = 1;
    obj->m_LineColor = 0x000000;
    obj->m_LineWidth = p.weight;
    if (p.kind == PrimKind::Line || p.kind == PrimKind::Polyline) {
        obj->m_FillColorCode = 1;
    } else if (p.fill == Fill::Black) {
        obj->m_FillColorCode = 1;
        obj->m_FillColor = 0x000000;
    } else {
        obj->m_FillColorCode = 0;
        obj->m_FillColor = 0xFFFFFF;
    }
    return obj;
}

} // namespace

std::unique_ptr<CComponentMaster> BuildMaster(const ResolvedSymbol& symbol)
{
    auto master = std::make_unique<CComponentMaster>(static_cast<WORD>(symbol.shapeId));
    for (const SymPrim& p : symbol.prims)
        master->m_DispObjArray.Add(MakePrimitive(p));
    for (const SymConnect& c : symbol.connects) {
        auto* cp = new CConnectPointMaster;
        cp->m_index = c.index;
        cp->m_displayData.SetArrow(c.arrow);
        cp->m_displayData.m_direction = static_cast<BYTE>(c.side);
        cp->m_displayData.m_length = c.stub;
        cp->m_displayData.m_offset = CPointD(c.x, c.y);
        master->m_ConnectPointMasterArray.Add(cp);
    }
    if (symbol.controls) {
        auto* ctl = new CControlsConnectPointsMaster;
        ctl->m_region = CRectD(symbol.controls->l, symbol.controls->t, symbol.controls->r, symbol.controls->b);
        ctl->m_displayData.m_direction = static_cast<BYTE>(symbol.controls->side);
        ctl->m_displayData.m_length = 0.1 * symbol.shape->scale;
        ctl->m_displayData.SetArrow(true);
        master->m_pControlsConnectPoints = ctl;
    }
    for (const SymAnnotation& a : symbol.annotations) {
        CMyArray<WORD> fields;
        for (int f : a.fields)
            fields.Add(static_cast<WORD>(f));
        master->m_AnnotationPointArray.Add(new CAnnotationPoint(CPointD(a.x, a.y), a.align, fields));
    }
    master->ComputeBounds();
    return master;
}

bool FillDataFile(COrvaneDataFile& file, const std::vector<ResolvedSymbol>& symbols, std::string& error)
{
    for (const ResolvedSymbol& s : symbols) {
        if (!file.SetComponentMaster(BuildMaster(s).release())) {
            error = "shape " + std::to_string(s.shapeId) + " has no free slot in the data file";
            return false;
        }
    }
    return true;
}

bool WriteDataFile(COrvaneDataFile& file, const std::string& path, std::string& error)
{
    const std::string temp = path + ".part";
    try {
        CFile out;
        if (!out.Open(temp.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary)) {
            error = "cannot create " + temp;
            return false;
        }
        CArchive ar(&out, CArchive::store, 4096);
        file.Serialize(ar);
        ar.Close();
        out.Close();
    } catch (const CException&) {
        std::remove(temp.c_str());
        error = "writing " + temp + " failed";
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        error = "cannot replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace ordgen
