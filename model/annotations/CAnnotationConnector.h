// The annotation of one segment of a connector: chosen fields of the pipe,
// duct or wiring, kept beside the segment it is nearest to. The anchor is a
// point of that segment given by a fraction along x and along y, so that a
// label slides along a horizontal or vertical run when the run is stretched.
//
// Stored form (class id 0x225), after the annotation part:
//   version 3: connector index (int32, -1 none), WORD field count, WORD codes,
//              segment start, segment end (two doubles each), fraction x,
//              fraction y
//   version 2: as 3 with a BYTE count and BYTE codes
//   version 1: as 2 with a field group (BYTE) the connector expands
//   version 0: as 1 with the segment ends as two int32 in hundredths each
// The connector's point count and the segment indexes are not stored: the
// first anchor query after reading re-attaches to the nearest segment.
#pragma once

#include "model/display/CAnnotation.h"
#include "platform/Collections.h"

class CConnector;

class CAnnotationConnector : public CAnnotation {
    DECLARE_DYNAMIC(CAnnotationConnector)
public:
    static constexpr WORD CLASS_ID = 0x225;
    static constexpr WORD CURRENT_VERSION = 3;
    // A label whose text depends on where it sits: rebuilt on re-attaching.
    static constexpr WORD FIELD_CALLOUT = 634;

    explicit CAnnotationConnector(CProjectServices* project = nullptr);
    CAnnotationConnector(CProjectServices* project, const CPointD& position, BYTE alignment, const COrvaneFont* font,
                         CConnector* connector, const CMyArray<WORD>& fields);
    CAnnotationConnector(const CAnnotationConnector& other);
    CAnnotationConnector& operator=(const CAnnotationConnector& other);

    bool operator!=(const CAnnotationConnector& other) const;
    void Reset();
    // Replaces the fields, keeping only those the connector can show.
    void SetFields(const CMyArray<WORD>& fields);
    void RemoveUnsupportedFields();
    // Steeper than 3 in 1: the connector turns its labels on such segments.
    BOOL IsSegmentSteep() const;

    void Serialize(CArchive& ar, COrvaneFile* file) override;
    CAnnotation* Clone() const override { return new CAnnotationConnector(*this); }
    CProjectDispObj* CopyFrom(const CAnnotation& other) override
    {
        const auto* same = dynamic_cast<const CAnnotationConnector*>(&other);
        if (!same || same->GetRuntimeClass() != GetRuntimeClass())
            return nullptr;
        *this = *same;
        return this;
    }
    void RebuildText() override;
    CPointD GetAnchorPoint() override;
    // Re-attaches to the segment nearest the label's handle point.
    void UpdateAnchor() override;
    BOOL UsesAlternateStyles() override;
    COLORREF GetFillColor(CMyDC* dc, int fillClass) override;
    CString GetTypeName() override;
    CString GetTypeAbbreviation() override;
    CString GetFullTypeName() override;

    int GetTextStyle(WORD field);

    CConnector* m_pConnector = nullptr; // not owned
    CMyArray<WORD> m_Fields;
    CPointD m_SegmentStart;
    CPointD m_SegmentEnd;
    double m_dFractionX = 0.0;
    double m_dFractionY = 0.0;
    // Not stored: the connector's point count and the segment's point
    // indexes when last attached.
    int m_nPointCount = 0;
    int m_nSegmentStart = 0;
    int m_nSegmentEnd = 0;
};

using CAnnotationConnectorArray = CMyObArray<CAnnotationConnector>;
