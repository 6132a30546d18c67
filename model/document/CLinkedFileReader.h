// What linked files and their records ask of the load-file readers, which
// live with the import formats: read a file, and find and fill the units of
// the data just read. A reader is made for one format and given to the linked
// file of that kind; a linked file without a reader cannot be read.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

#include <memory>

class CLinkedData;

// The data of one read file. Find operations answer an index or -1; fill
// operations set the record's names as the file writes them (letter case
// included) and every value slot, given or not, through the record's setters.
class CLinkedImportData {
public:
    virtual ~CLinkedImportData() = default;

    // Files of systems, zones and rooms (Chvac; the load import's spaces are
    // its rooms). The Chvac room number takes part in finding a room; the
    // load import passes an empty one.
    virtual int FindSystem(const CString& name) const { return -1; }
    virtual int FindZone(int system, const CString& name) const { return -1; }
    virtual int FindRoom(int system, int zone, const CString& name, const CString& number) const { return -1; }
    // Fills from the deepest level given (zone and room -1 when not used).
    virtual void Fill(CLinkedData& record, int system, int zone, int room) const {}

    // Files of one level: gbXML and Calmeris zones, Kavo Load rooms.
    virtual int FindUnit(const CString& name) const { return -1; }
    virtual void FillUnit(CLinkedData& record, int unit) const {}
};

class CLinkedFileReader {
public:
    virtual ~CLinkedFileReader() = default;

    virtual void SetPath(const CString& path) = 0;
    // Reads the whole file; the error text, empty on success.
    virtual CString Read() = 0;
    // The units of the file's values (0 English, 1 Metric), for formats that
    // convert.
    virtual void SetUnits(BYTE units) {}
    virtual const CLinkedImportData& GetImportData() const = 0;
    // A reader of the same format for another path.
    virtual std::unique_ptr<CLinkedFileReader> CreateFor(const CString& path) const = 0;
};
