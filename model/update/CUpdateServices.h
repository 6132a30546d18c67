// What an update record asks of the project that answers it. The project
// implements this beside CProjectServices; tests implement the answers they
// need. Every answer has a neutral default.
#pragma once

class CProjectDispObj;
class CUpdateInfo;

class CUpdateServices {
public:
    virtual ~CUpdateServices() = default;

    // The project's update dispatcher: answers the record at once from its
    // target and the connection graph and fills its result slots.
    virtual void ProcessUpdate(CUpdateInfo& info) {}
    // The object's own update operation (the equipment's ApplyUpdateInfo) for
    // records that name their answering object; 0 when not handled.
    virtual int ApplyUpdateInfo(CProjectDispObj* object, CUpdateInfo& info) { return 0; }
    // Takes the record out of the update queue and deletes it. The record must
    // not be touched afterwards.
    virtual void RemoveQueuedUpdate(CUpdateInfo* info) {}
};
