// Overlap of two simple polygons, and the crossings of one segment with
// others.
//
// The floor plan asks how much of a room lies over or under a room of another
// level: GetIntersectionArea clips the two outlines against each other on
// circular vertex lists, with explicit handling of vertices that touch, edges
// that overlap and outlines that nest, and adds up the areas of the pieces
// (square drawing units; the caller divides by 144 for square feet).
//
// Every loop here is bounded by the size of its input: a pair of outlines
// whose boundaries touch in a way the tracing cannot follow loses only the
// piece that could not be closed, and nothing hangs.
#pragma once

#include "platform/Collections.h"
#include "platform/GeometryD.h"

#include <memory>
#include <vector>

class CIntersectPolygon {
public:
    class CPolygon {
    public:
        // One crossing of two segments: the point and its position along
        // each segment (0 at the first end, 1 at the second).
        struct CIntersection {
            CPointD point;
            double alpha1 = 0.0;
            double alpha2 = 0.0;
        };
        using CIntersectionArray = CArray<CIntersection>;

        // Kinds of intersection vertex.
        enum : int {
            kNone = 0,
            kEnter = 1,       // follow forwards
            kExit = 2,        // follow backwards
            kTouchOutside = 3,
            kTouchInside = 4,
        };

        // A vertex of the ring.
        struct CVertex {
            CPointD point;
            CVertex* prev = nullptr;
            CVertex* next = nullptr;
            bool input = false;        // made from an input point
            bool intersection = false; // a crossing, or an input vertex on one
            CVertex* neighbour = nullptr; // the same crossing in the other ring
            double alpha = 0.0;        // position of a crossing along its edge
            int type = kNone;
            CVertex* couple = nullptr; // the preceding vertex of the same type 1 or 2
            bool crossing = false;     // the two boundaries cross here
        };

        CPolygon() = default;
        explicit CPolygon(const CPointDArray& points);
        // A copy of the input vertices only, in order.
        CPolygon(const CPolygon& other);
        CPolygon& operator=(const CPolygon&) = delete;
        ~CPolygon();

        void Append(const CPointD& point);
        int GetCount() const { return m_Count; }
        CVertex* GetFirst() const { return m_First; }
        // Points of every vertex in ring order.
        CPointDArray GetPoints() const;

        double GetArea() const;
        // Bounds of the input vertices; the null rectangle when there are none.
        CRectD GetBounds() const;
        // +1, -1 or 0: the sign of the count of turns of one sense minus the
        // other, not of the signed area.
        int GetOrientation() const;
        void MakePositive();
        // Strictly inside; a point on the boundary is not.
        bool ContainsPoint(const CPointD& point) const;
        bool ContainsPolygon(const CPolygon& other) const;
        bool ExcludesPolygon(const CPolygon& other) const;
        bool IsSameShape(const CPolygon& other) const;

        // The ring of crossings and vertices the clip works on.
        void InsertCrossing(CVertex* crossing, CVertex* from, CVertex* to);
        // The input vertex after v.
        CVertex* NextInput(CVertex* v) const;

    private:
        // Some edge of this polygon meets some edge of the other.
        bool EdgesMeet(const CPolygon& other) const;

        CVertex* m_First = nullptr;
        int m_Count = 0;
    };

    using CPolygonArray = std::vector<std::unique_ptr<CPolygon>>;

    // 0 when either outline is empty, else the total area of the pieces of
    // their overlap.
    static double GetIntersectionArea(const CPointDArray& a, const CPointDArray& b);
    // The pieces of a and b overlapping.
    static void Clip(const CPolygon& a, const CPolygon& b, CPolygonArray& result);
    // Do segments P1P2 and Q1Q2 meet? The meeting points go to the list when
    // one is given: one for a crossing, one or two ends for collinear overlap.
    static bool IntersectSegments(const CPointD& p1, const CPointD& p2, const CPointD& q1, const CPointD& q2,
                                  CPolygon::CIntersectionArray* list = nullptr);
};

// Adds the crossing of P1P2 with Q1Q2 to points, kept sorted by |dx| + |dy|
// from P1, unless a listed point lies within tol of it. Returns 1 for a
// crossing (added or not), 0 for none, -1 for collinear overlapping segments
// (nothing added).
int AddSegmentIntersection(const CPointD& p1, const CPointD& p2, const CPointD& q1, const CPointD& q2,
                           CPointDArray& points, double tol);
// The same for P1P2 against each segment (pairs[0], pairs[1]), (pairs[2],
// pairs[3]) ...
void AddSegmentIntersections(const CPointDArray& pairs, const CPointD& p1, const CPointD& p2, CPointDArray& points,
                             double tol);
