// The component master data file (".ord"): the drawing master of every shape
// id (symbol, connect points, annotation points), read once at start-up and
// kept for the whole run. Components rebuild their geometry from it.
//
// Stored form (file kind 2), little-endian:
//   DWORD magic 41 4C 4E 00, WORD kind 2, WORD format F (0 to 3, written as 3),
//   the class-version table inline (F = 0) or the offset of the table at the
//   end (F = 1: 32 bits, F = 2 and 3: 64 bits), DWORD entry count, then per
//   entry a WORD type code: 0 for an empty slot, 16 followed by the master.
//   Shape ids are stored relative to the base shape id.
//
// Formats below 3 keep annotation field groups in their masters; they are
// converted to field codes on reading, through prototypes made in a project
// created for the purpose.
#pragma once

#include "model/component/CComponentMaster.h"
#include "model/document/COrvaneFile.h"
#include "platform/Collections.h"

#include <functional>
#include <memory>

class CProjectServices;

class COrvaneDataFile : public COrvaneFile, public CComponentMasterSource {
public:
    static constexpr DWORD kMagic = 0x004E4C41;
    static constexpr WORD kFileKind = 2;
    static constexpr WORD kFormat = 3;
    static constexpr WORD kTypeEmpty = 0;
    static constexpr WORD kTypeComponentMaster = 16;
    // The number of shape ids of the component registry.
    static constexpr WORD kShapeIdCount = 8818;

    COrvaneDataFile(const CString& path, WORD baseShapeId = 0, WORD capacity = kShapeIdCount);
    ~COrvaneDataFile() override;

    // Reads the file at the path. A file that cannot be opened shows "Unable
    // to open " and the path; any failure while reading leaves every slot
    // empty. False when nothing usable was read.
    bool Load();
    void Serialize(CArchive& ar) override;

    // The master of a shape id; null outside the slots or for an empty slot.
    // The index is taken in 16 bits, so an id below the base gives null.
    const CComponentMaster* GetComponentMaster(WORD shapeId) const override;
    // Takes ownership; a master whose id lies outside the slots or whose slot
    // is taken is deleted and false is answered.
    bool SetComponentMaster(CComponentMaster* master);
    void DeleteAll();

    WORD GetBaseShapeId() const { return m_wBaseShapeId; }
    WORD GetCapacity() const { return m_wCapacity; }

    // Makes the project in which old annotation points are converted; by
    // default a neutral stand-in.
    using ProjectFactory = std::function<std::unique_ptr<CProjectServices>()>;
    void SetConversionProjectFactory(ProjectFactory factory) { m_ProjectFactory = std::move(factory); }

private:
    void Read(CArchive& ar);
    void Write(CArchive& ar);
    INT_PTR SlotOf(WORD shapeId) const;

    CMyPtrArray<CComponentMaster> m_ComponentMasterArray;  // one slot per shape id, owned
    WORD m_wBaseShapeId;
    WORD m_wCapacity;
    ProjectFactory m_ProjectFactory;
};
