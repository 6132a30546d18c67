// The drawing master of one shape id: the primitives of the symbol, the
// prototypes of its connect points, the optional description of its controls
// connect points, the annotation attachment points and the bounds, all in the
// symbol's own coordinates (drawing inches, y downward). The component master
// data file holds one per shape id; kinds whose symbol depends on their
// contents build one at run time (shape id 0xFFFD).
//
// Stored form (class id 0x10):
//   version 3: shape id (WORD), bounds (four doubles), display objects (DWORD
//              count, per object its WORD type code and the object), connect
//              point masters (DWORD count, per entry WORD 18 and the master or
//              WORD 0 for an empty entry), controls description (WORD 22 and
//              the description, or WORD 0), annotation points (DWORD count,
//              per point WORD 17 and the point)
//   version 2: no controls description
//   version 1: the size (two doubles) instead of the bounds
//   version 0: the size as two int32 hundredths
#pragma once

#include "model/annotations/CAnnotationPoint.h"
#include "model/display/CConnectPoint.h"
#include "model/draw/CDispObj.h"
#include "platform/CObject.h"
#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

class CArchive;
class COrvaneFile;
class CProjectServices;

class CComponentMaster : public CObject {
    DECLARE_DYNAMIC(CComponentMaster)

public:
    static constexpr WORD ClassId = 0x10;
    static constexpr WORD CurrentVersion = 3;
    static constexpr WORD kAnnotationPointCode = 17;

    CComponentMaster() = default;
    explicit CComponentMaster(WORD shapeId) : m_ShapeId(shapeId) {}
    CComponentMaster(const CComponentMaster&) = delete;
    CComponentMaster& operator=(const CComponentMaster&) = delete;
    ~CComponentMaster() override;

    // No display object, connect point master or annotation point (the
    // controls description does not count).
    BOOL IsEmpty() const;
    void ComputeBounds();
    // Moves the whole drawing so that origin becomes (0, 0); the controls
    // description stays.
    void MoveOrigin(const CPointD& origin);
    // Converts the field groups that old data files stored in annotation
    // points into field codes, through the prototype of the shape id.
    void ConvertAnnotationPoints(CProjectServices* project);
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    WORD m_wObjectType = ClassId;
    WORD m_ShapeId = 0xFFFF;
    CRectD m_Bounds;
    CMyObArray<CDispObj> m_DispObjArray;
    CMyObArray<CConnectPointMaster> m_ConnectPointMasterArray;
    CControlsConnectPointsMaster* m_pControlsConnectPoints = nullptr;
    CAnnotationPointArray m_AnnotationPointArray;
};

// Where components find the master of a shape id: the component master data
// file when it is loaded. One source for the program; tests set their own.
class CComponentMasterSource {
public:
    virtual ~CComponentMasterSource() = default;
    // Null when the source has no master for the id.
    virtual const CComponentMaster* GetComponentMaster(WORD shapeId) const = 0;
};

void SetComponentMasterSource(const CComponentMasterSource* source);
const CComponentMasterSource* GetComponentMasterSource();
// The master of a shape id from the program's source; null without one.
const CComponentMaster* FindComponentMaster(WORD shapeId);
