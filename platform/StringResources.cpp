#include "platform/StringResources.h"

#include <map>
#include <mutex>
#include <string>

namespace StringResources {
namespace {

struct Table {
    std::mutex lock;
    std::map<UINT, std::string> texts;
};

Table& TheTable()
{
    static Table t;
    return t;
}

}  // namespace

void Register(UINT id, const char* text)
{
    Table& t = TheTable();
    std::lock_guard g(t.lock);
    t.texts[id] = text ? text : "";
}

void Register(std::initializer_list<std::pair<UINT, const char*>> table)
{
    for (const auto& [id, text] : table)
        Register(id, text);
}

const char* Find(UINT id)
{
    Table& t = TheTable();
    std::lock_guard g(t.lock);
    const auto it = t.texts.find(id);
    return it == t.texts.end() ? nullptr : it->second.c_str();
}

void Clear()
{
    Table& t = TheTable();
    std::lock_guard g(t.lock);
    t.texts.clear();
}

}  // namespace StringResources
