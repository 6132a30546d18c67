// What an update record asks of the project that answers it. The project
// implements this beside CProjectServices; tests implement the answers they
// need. Every answer has a neutral default.
#pragma once

class CUpdateInfo;

class CUpdateServices {
public:
    virtual ~CUpdateServices() = default;

    // The project's update dispatcher: answers the record at once from its
    // target and the connection graph and fills its result slots.
    virtual void ProcessUpdate(CUpdateInfo& info) {}
    // Takes the record out of the update queue and deletes it. The record must
    // not be touched afterwards.
    virtual void RemoveQueuedUpdate(CUpdateInfo* info) {}
};
