#include "app/view/CInsertCommandTable.h"

#include <cstring>
#include <map>
#include <string>

extern const CInsertBlock kInsertBlocks[];
extern const int kInsertBlockCount;
extern const CInsertRule kInsertRules[];
extern const int kInsertRuleCount;

namespace {
struct Registration {
    CInsertCommandTable::Factory factory;
    CInsertCommandTable::Matcher matcher;
};
std::map<std::string, Registration>& Factories()
{
    static std::map<std::string, Registration> factories;
    return factories;
}
}  // namespace

int CInsertCommandTable::GetBlockCount() { return kInsertBlockCount; }

const CInsertBlock& CInsertCommandTable::GetBlock(int index) { return kInsertBlocks[index]; }

const CInsertBlock* CInsertCommandTable::FindBlock(UINT id)
{
    for (int i = 0; i < kInsertBlockCount; ++i)
        if (id >= kInsertBlocks[i].first && id <= kInsertBlocks[i].last)
            return &kInsertBlocks[i];
    return nullptr;
}

BOOL CInsertCommandTable::Decode(UINT id, CInsertCodes& codes)
{
    for (int i = 0; i < kInsertRuleCount; ++i) {
        const CInsertRule& rule = kInsertRules[i];
        if (id < rule.first || id > rule.last)
            continue;
        const int offset = static_cast<int>(id - rule.first);
        if (rule.items && offset >= rule.itemCount)
            return FALSE;
        codes = CInsertCodes{};
        codes.className = rule.className;
        for (int k = 0; k < rule.fixedCount; ++k)
            codes.codes[codes.count++] = rule.fixed[k];
        if (rule.items)
            for (int k = 0; k < rule.itemWidth; ++k)
                codes.codes[codes.count++] = rule.items[offset * rule.itemWidth + k];
        else if (rule.add != CInsertRule::kNoItemCode)
            codes.codes[codes.count++] = static_cast<BYTE>(offset + rule.add);
        for (int k = 0; k < rule.tailCount; ++k)
            codes.codes[codes.count++] = rule.tail[k];
        return TRUE;
    }
    return FALSE;
}

void CInsertCommandTable::RegisterFactory(const char* className, Factory factory, Matcher matcher)
{
    Factories()[className] = Registration{std::move(factory), std::move(matcher)};
}

void CInsertCommandTable::UnregisterFactory(const char* className) { Factories().erase(className); }

const CInsertCommandTable::Factory* CInsertCommandTable::FindFactory(const char* className)
{
    auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : &it->second.factory;
}

const CInsertCommandTable::Matcher* CInsertCommandTable::FindMatcher(const char* className)
{
    auto it = Factories().find(className);
    return it == Factories().end() || !it->second.matcher ? nullptr : &it->second.matcher;
}
