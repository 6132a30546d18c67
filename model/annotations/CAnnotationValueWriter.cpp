#include "model/annotations/CAnnotationValueWriter.h"

#include "model/display/CAnnotation.h"
#include "model/display/CProjectServices.h"
#include "model/units/CUnitFormatter.h"

namespace {

CUnitFormatter& FormatterOf(CAnnotation& annotation)
{
    CProjectServices* project = annotation.GetProject();
    CUnitFormatter* formatter = project ? project->GetUnitFormatter() : nullptr;
    return formatter ? *formatter : GetProgramUnitFormatter();
}

} // namespace

void CAnnotationTextSink::NewItem()
{
    m_pItem = new CAnnotationTextData;
    m_Annotation.AddItem(m_pItem);
}

CAnnotationTextData* CAnnotationTextSink::CurrentItem()
{
    // Writing before any item was begun starts one, so that no text is lost.
    if (!m_pItem)
        NewItem();
    return m_pItem;
}

void CAnnotationTextSink::NewLine()
{
    CurrentItem()->m_lines.Add(new CAnnotationTextLine);
}

void CAnnotationTextSink::AddSegment(const CString& text, int colourStyle)
{
    CAnnotationTextData* item = CurrentItem();
    if (item->m_lines.GetSize() == 0)
        NewLine();
    item->m_lines[item->m_lines.GetSize() - 1]->AddSegment(text, colourStyle);
}

void CAnnotationTextSink::AddText(const CString& text, int colourStyle)
{
    CurrentItem()->AddText(text, colourStyle);
}

void CAnnotationTextSink::AddVerticalText(const CString& text, int colourStyle)
{
    CurrentItem()->AddVerticalText(text, colourStyle);
}

CAnnotationValueWriter::CAnnotationValueWriter(CAnnotation& annotation)
    : AnnotationSinkHolder(annotation), CAnnotationLineWriter(m_TextSink, FormatterOf(annotation))
{
}
