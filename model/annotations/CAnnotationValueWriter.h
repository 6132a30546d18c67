// The line writer bound to an annotation: each line goes into the
// annotation's text items, formatted with its project's unit formatter (the
// program-wide one outside a project). Annotated objects write their fields
// through it while the annotation rebuilds its text:
//
//   CAnnotationValueWriter(*annotation).AddQuantityLine(format, 400, ...);
#pragma once

#include "model/annotations/CAnnotationLineWriter.h"

class CAnnotation;
class CAnnotationTextData;

// Adds to the text items of one annotation.
class CAnnotationTextSink : public IAnnotationTextSink {
public:
    explicit CAnnotationTextSink(CAnnotation& annotation) : m_Annotation(annotation) {}

    void NewItem() override;
    void NewLine() override;
    void AddSegment(const CString& text, int colourStyle) override;
    void AddText(const CString& text, int colourStyle) override;
    void AddVerticalText(const CString& text, int colourStyle) override;

private:
    CAnnotationTextData* CurrentItem();

    CAnnotation& m_Annotation;
    CAnnotationTextData* m_pItem = nullptr; // owned by the annotation
};

namespace orvane_detail {
// Holds the sink so that it is built before the writer that uses it.
struct AnnotationSinkHolder {
    explicit AnnotationSinkHolder(CAnnotation& annotation) : m_TextSink(annotation) {}
    CAnnotationTextSink m_TextSink;
};
} // namespace orvane_detail

class CAnnotationValueWriter : private orvane_detail::AnnotationSinkHolder, public CAnnotationLineWriter {
public:
    explicit CAnnotationValueWriter(CAnnotation& annotation);
};
