// The transfer-air schedule: for each space that passes air to others the
// spaces it sends to ("OUT" page), and for each space that receives air the
// spaces it receives from ("IN" page), with the transfer airflow at the
// space's heating and cooling design scenarios.
#pragma once

#include "reports/CSchedule.h"

// What the schedule needs of a space. The space component implements it; the
// walk along the transfer path through the project's connection graph is the
// space's (or its project's) business.
class CTransferAirSpace : public CCoordinationObject {
public:
    // Connect points of a space: air leaves through 4 and arrives through 3.
    static constexpr int TransferOutPoint = 4;
    static constexpr int TransferInPoint = 3;

    virtual BOOL HasTransferAirOut() const = 0;
    virtual BOOL HasTransferAirIn() const = 0;
    // 0, 1 or 2: which peak searches give the design scenarios.
    virtual BYTE GetSpaceKind() const = 0;
    virtual int FindPeakHeatingScenario() const = 0;
    virtual int FindPeakCoolingScenario() const = 0;
    virtual int FindPeakHeatingScenario2() const = 0;
    virtual int FindPeakCoolingScenario2() const = 0;
    // Transfer airflow (cfm) through one of the space's connect points.
    virtual double QueryTransferAirflow(int nScenario, int nConnectPoint) const = 0;
    // The spaces reached along the transfer path that starts at the space's
    // own connect point and ends at farPoint of another space.
    virtual std::vector<CTransferAirSpace*> FindTransferSpaces(int ownPoint, int farPoint, int nScenario) const = 0;
};

class CTransferAirSchedulePage : public CSchedulePage {
public:
    struct CEntry {
        // direction 0: air sent out; 1: air received.
        CEntry(CTransferAirSpace* space, int direction);

        CTransferAirSpace* m_pSpace = nullptr; // not owned
        CString m_strSpaceID;
        CString m_strConnectedSpaces;
        double m_dHeatingAirflow = 0.0; // cfm
        double m_dCoolingAirflow = 0.0; // cfm
    };

    ~CTransferAirSchedulePage() override;

    BOOL IncludesNote(const CNote* note) const override { return note && (note->GetDocumentFlags() & 0x40) != 0; }
    void Fill(CCoordinationType* pDoc) override;
    // Builds the entry of the space and inserts it sorted.
    void InsertSpace(CTransferAirSpace* space, int direction);

    std::vector<CEntry*> m_Entries;
    std::vector<int> m_NoteRefs;

protected:
    void Layout(CCoordinationProject* project, const char* heading, const char* title, const char* col0, const char* col1);
};

class CTransferAirSchedulePageOut : public CTransferAirSchedulePage {
public:
    explicit CTransferAirSchedulePageOut(CCoordinationProject* project);
};

class CTransferAirSchedulePageIn : public CTransferAirSchedulePage {
public:
    explicit CTransferAirSchedulePageIn(CCoordinationProject* project);
};

class CTransferAirSchedule : public CSchedule {
public:
    explicit CTransferAirSchedule(CCoordinationProject* project);

    // A space may be listed on both pages.
    void AddSpace(CTransferAirSpace* space);

    CTransferAirSchedulePageOut* m_pOutPage = nullptr; // owned by the page list
    CTransferAirSchedulePageIn* m_pInPage = nullptr;   // owned by the page list
};
