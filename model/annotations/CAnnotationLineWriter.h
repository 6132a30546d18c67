// Writes the fields of an annotation as text items of coloured segments:
// numbers with their units in the project's unit system, the second system
// in parentheses under dual units, and heating and cooling values shown as
// one value, a pair on one line or two lines, coloured by their origin.
//
// The writer does not own the text: it adds to whatever text sink the
// annotation gives it, with the annotation's unit formatter.
#pragma once

#include "model/annotations/CAnnotationLineFormat.h"
#include "platform/CString.h"
#include "platform/Types.h"

class CPsychrometricData;
class CUnitFormatter;

// The text items of an annotation as the writer sees them.
class IAnnotationTextSink {
public:
    virtual ~IAnnotationTextSink() = default;
    // Starts a new text item without lines.
    virtual void NewItem() = 0;
    // Starts a new line in the current item.
    virtual void NewLine() = 0;
    // Appends to the current line; a text of the same colour style as the
    // line's last segment joins that segment.
    virtual void AddSegment(const CString& text, int colourStyle) = 0;
    // Appends text to the current item, a new line at every line feed.
    virtual void AddText(const CString& text, int colourStyle) = 0;
    // Appends text to the current item one character per line.
    virtual void AddVerticalText(const CString& text, int colourStyle) = 0;
};

class CAnnotationLineWriter {
public:
    CAnnotationLineWriter(IAnnotationTextSink& sink, CUnitFormatter& formatter);

    void AddText(const CString& text);
    void AddTextBlock(const CAnnotationLineFormat& format, const CString& text);
    void AddValueLine(const CAnnotationLineFormat& format, int kind, double value, bool fine);
    void AddValuePairLine(const CAnnotationLineFormat& format, int kind, double value1, double value2, bool fine1,
                          bool fine2);
    void AddValueTripleLine(const CAnnotationLineFormat& format, int kind, double value1, double value2,
                            double value3, bool fine1, bool fine2, bool fine3);
    void AddQuantityPairLine(const CAnnotationLineFormat& format, int kind1, int kind2, double value1,
                             double value2, bool fine1, bool fine2);
    void AddQuantityTripleLine(const CAnnotationLineFormat& format, int kind1, int kind2, int kind3,
                               double value1, double value2, double value3, bool fine1, bool fine2, bool fine3);
    // The heating/cooling choice of one quantity. With the decide-only
    // layout the format receives the layout that would be used.
    void AddQuantityLine(CAnnotationLineFormat& format, int kind, BOOL showHeating, BOOL showCooling,
                         double heating, double cooling, bool fineHeating, bool fineCooling);
    // Property 1 the dry bulbs, 4 the relative humidities; others nothing.
    void AddPsychrometricLine(CAnnotationLineFormat& format, int property, BOOL showHeating, BOOL showCooling,
                              const CPsychrometricData& heating, const CPsychrometricData& cooling,
                              bool fineHeating, bool fineCooling);
    // Dry bulb and relative humidity of each state.
    void AddAirStateLine(CAnnotationLineFormat& format, BOOL showHeating, BOOL showCooling,
                         const CPsychrometricData& heating, const CPsychrometricData& cooling, bool fineHeating,
                         bool fineCooling);
    // The heating/cooling choice for two ready texts.
    void AddTextPairLine(CAnnotationLineFormat& format, BOOL showHeating, BOOL showCooling, const CString& heating,
                         const CString& cooling);

private:
    // Formatting in the secondary unit system (fine never applies there);
    // the primary system is current again afterwards.
    CString SecondaryValue(int kind, double value);
    CString SecondaryValueWithUnits(int kind, double value);
    CString SecondaryUnits(int kind);
    CString Units(int kind);
    bool IsDual() const;

    void BeginLine(const CAnnotationLineFormat& format);
    void EndLine(const CAnnotationLineFormat& format);
    void Segment(const CString& text, int style);

    IAnnotationTextSink& m_Sink;
    CUnitFormatter& m_Formatter;
};
