// What a connector draws, laid out before each draw: straight pieces with
// gaps where the line jumps over another connector.
#pragma once

#include "platform/Collections.h"
#include "platform/GeometryD.h"
#include "platform/Types.h"

// One straight piece to draw (drawing inches).
struct CConnectorRenderData {
    CConnectorRenderData() = default;
    CConnectorRenderData(const CPointD& a, const CPointD& b) : m_ptStart(a), m_ptEnd(b) {}
    CPointD m_ptStart;
    CPointD m_ptEnd;
    BYTE m_bRiser = 0;
};

// A crossing of a segment with another connector, as the project lists them:
// ordered by distance from the segment's start.
struct CConnectorIntersectData {
    CPointD m_pt;
    double m_dAngle = 0.0;         // direction of the crossed segment, [0, 2 pi)
    double m_dAngleReduced = 0.0;  // the same reduced into [0, pi]
};
using CConnectorIntersectDataArray = CArray<CConnectorIntersectData>;

// One flow arrow, drawn as the two strokes A-B and C-D.
struct CConnectorArrowRenderData {
    BYTE m_bValid = 0;
    CPointD m_ptA;
    CPointD m_ptB;
    CPointD m_ptC;
    CPointD m_ptD;
};

// One mark of a line that stands for several wires: one short slanted stroke
// per wire, the stroke ends taken in pairs.
struct CConnectorMultipleWiresIndicatorRenderData {
    BYTE m_bValid = 0;
    CPointDArray m_Points;
};
