// PDF pages laid under the schematic: the PDF files a project refers to (by
// path only; the documents stay outside the project) and the mappings of
// their pages onto the project's pages, each placed with a shift, a scale and
// a quarter-turn rotation. The project owns one CPDF among its settings, so
// a change is undone with the project's settings.
//
// Class ids and versions:
//   CPDF        0x500 v0  file count, files (type 0x501), mapping count,
//                         mappings (type 0x502)
//   CPDFFile    0x501 v1  v0: path; v1: relative flag byte, then path
//   CPDFMapping 0x502 v1  v0: visible, column, row, file index, page,
//                         shifts with their sign bytes, scaling;
//                         v1: + rotation byte
#pragma once

#include "platform/CArchive.h"
#include "platform/CString.h"
#include "platform/Collections.h"
#include "platform/Types.h"

class COrvaneFile;

class CPDFFile {
public:
    static constexpr WORD ClassId = 0x501;
    static constexpr WORD CurrentVersion = 1;

    CPDFFile() = default;
    explicit CPDFFile(const CString& path) : m_strPath(path) {}
    virtual ~CPDFFile() = default;

    void Assign(const CPDFFile& other) { m_strPath = other.m_strPath; }
    // With the project's relative-paths option the path is stored relative
    // to the folder of the project file, and read back against the folder of
    // the file being read.
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    CString m_strPath;
};

class CPDFMapping {
public:
    static constexpr WORD ClassId = 0x502;
    static constexpr WORD CurrentVersion = 1;

    virtual ~CPDFMapping() = default;
    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    void RotateLeft() { m_bRotation = m_bRotation == 0 ? 3 : static_cast<BYTE>(m_bRotation - 1); }
    void RotateRight() { m_bRotation = m_bRotation >= 3 ? 0 : static_cast<BYTE>(m_bRotation + 1); }
    // Signed shifts in the PDF page's inches; stored as a sign byte and the
    // magnitude (-0.0 counts as not negative).
    void SetHorizontalShift(double shift);
    void SetVerticalShift(double shift);
    double GetHorizontalShift() const { return m_bHorizontalShiftNegative ? -m_dHorizontalShift : m_dHorizontalShift; }
    double GetVerticalShift() const { return m_bVerticalShiftNegative ? -m_dVerticalShift : m_dVerticalShift; }
    bool IsDifferent(const CPDFMapping& other) const;

    BYTE m_bVisible = 1;
    int m_nColumn = 1;     // project page column, from 1
    int m_nRow = 1;        // project page row, from 1
    int m_nFileIndex = 0;  // position in CPDF::m_fileArray
    int m_nPage = 1;       // page of the PDF file, from 1
    BYTE m_bVerticalShiftNegative = 0;
    double m_dVerticalShift = 0.0;  // in, magnitude
    BYTE m_bHorizontalShiftNegative = 0;
    double m_dHorizontalShift = 0.0;  // in, magnitude
    double m_dScaling = 1.0;
    BYTE m_bRotation = 0;  // quarter turns clockwise, 0 to 3
};

class CPDF {
public:
    static constexpr WORD ClassId = 0x500;
    static constexpr WORD CurrentVersion = 0;

    CPDF() = default;
    CPDF(const CPDF& other) { Assign(other); }
    CPDF& operator=(const CPDF& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }
    virtual ~CPDF();

    void Assign(const CPDF& other);
    // Files compared by position and path without regard to case, mappings
    // by position and every member exactly.
    bool IsDifferent(const CPDF& other) const;

    CPDFFile* AddFile();
    CPDFMapping* AddMapping();
    CPDFFile* FindFile(const CString& path) const;
    int IndexOfFile(const CPDFFile* file) const;
    CPDFFile* GetFile(int index) const;
    CString GetFilePath(int index) const;
    // The first visible mapping of a project page.
    CPDFMapping* FindMapping(int column, int row) const;
    // Takes the mapping out of the list without deleting it (the caller
    // or an undo item owns it then).
    bool RemoveMapping(CPDFMapping* mapping);
    // (largest column, largest row) over the visible mappings; (0, 0) for none.
    void GetPageExtent(int& columns, int& rows) const;

    virtual void Serialize(CArchive& ar, COrvaneFile* file);

    CMyPtrArray<CPDFFile> m_fileArray;
    CMyPtrArray<CPDFMapping> m_mappingArray;
};
