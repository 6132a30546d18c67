#include "ui/framework/core/CPageTree.h"

#include <algorithm>
#include <functional>

namespace {

const char* const kTags[] = {
    "{IconAir}",          "{IconDomestic}",  "{IconDWV}",           "{IconHydronic}",
    "{IconRefrigerant}",  "{IconSteam}",     "{IconVRF}",           "{IconLoadHeating}",
    "{IconLoadCooling}",  "{IconLoadHumidification}", "{IconSelection}", "{IconSummary}",
    "{IconComponentList}", "{IconKey}",      "{IconControls}",
};

int FirstPageUnder(const CPageTree::Item& item)
{
    if (item.m_nPage != -1)
        return item.m_nPage;
    for (const auto& child : item.m_Children) {
        int p = FirstPageUnder(*child);
        if (p != -1)
            return p;
    }
    return -1;
}

}  // namespace

int PageTreeWidth(int screenWidth) { return std::max(screenWidth / 8, 250); }

int GetCaptionTagCount() { return static_cast<int>(std::size(kTags)); }
const char* GetCaptionTag(int index) { return kTags[index]; }

CCaptionLevel SplitCaption(const CString& caption)
{
    CCaptionLevel level;
    int sep = caption.Find("::");
    if (sep < 0) {
        level.m_strHead = caption;
    } else {
        level.m_strHead = caption.Left(sep);
        level.m_strRest = caption.Mid(sep + 2);
    }
    for (int i = 0; i < GetCaptionTagCount(); ++i) {
        if (level.m_strHead.Find(kTags[i]) >= 0) {
            level.m_strHead.Replace(kTags[i], "");
            level.m_nImage = i + 1;
            break;
        }
    }
    return level;
}

void CPageTree::Build(const std::vector<CString>& captions, const std::vector<int>& hiddenPages)
{
    m_Roots.clear();
    for (int page = 0; page < static_cast<int>(captions.size()); ++page) {
        if (std::find(hiddenPages.begin(), hiddenPages.end(), page) != hiddenPages.end())
            continue;
        Insert(page, captions[static_cast<size_t>(page)], m_Roots, nullptr);
    }
}

void CPageTree::Insert(int page, const CString& caption, std::vector<std::unique_ptr<Item>>& level, Item* parent)
{
    CCaptionLevel split = SplitCaption(caption);
    // Position by page order: after the last folder or page that comes
    // earlier. A head with an empty rest never matches, so two pages with the
    // same last level keep two items.
    size_t insertAt = 0;
    Item* match = nullptr;
    for (size_t i = 0; i < level.size(); ++i) {
        Item& child = *level[i];
        if (!split.m_strRest.IsEmpty() && child.m_strText == split.m_strHead) {
            match = &child;
            break;
        }
        int first = FirstPageUnder(child);
        if (first != -1 && first < page)
            insertAt = i + 1;
    }
    if (!match) {
        auto item = std::make_unique<Item>();
        item->m_strText = split.m_strHead;
        item->m_nImage = split.m_nImage;
        item->m_pParent = parent;
        match = item.get();
        level.insert(level.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(item));
    }
    if (split.m_strRest.IsEmpty())
        match->m_nPage = page;
    else
        Insert(page, split.m_strRest, match->m_Children, match);
}

void CPageTree::Flatten(std::vector<Item*>& out) const
{
    std::function<void(const std::vector<std::unique_ptr<Item>>&)> walk =
        [&](const std::vector<std::unique_ptr<Item>>& level) {
            for (const auto& item : level) {
                out.push_back(item.get());
                walk(item->m_Children);
            }
        };
    walk(m_Roots);
}

CPageTree::Item* CPageTree::FindItemForPage(int page) const
{
    std::vector<Item*> all;
    Flatten(all);
    for (Item* item : all)
        if (page >= 0 && item->m_nPage == page)
            return item;
    return nullptr;
}

int CPageTree::NextPage(int page) const
{
    std::vector<Item*> all;
    Flatten(all);
    std::vector<int> pages;
    for (Item* item : all)
        if (item->m_nPage != -1)
            pages.push_back(item->m_nPage);
    if (pages.empty())
        return -1;
    auto it = std::find(pages.begin(), pages.end(), page);
    if (it == pages.end() || ++it == pages.end())
        return pages.front();
    return *it;
}

int CPageTree::PreviousPage(int page) const
{
    std::vector<Item*> all;
    Flatten(all);
    std::vector<int> pages;
    for (Item* item : all)
        if (item->m_nPage != -1)
            pages.push_back(item->m_nPage);
    if (pages.empty())
        return -1;
    auto it = std::find(pages.begin(), pages.end(), page);
    if (it == pages.end() || it == pages.begin())
        return pages.back();
    return *(it - 1);
}

int CPageTree::NearestPage(int page) const
{
    if (FindItemForPage(page))
        return page;
    // The first visible page after it in page order, else the last before.
    int best = -1;
    std::vector<Item*> all;
    Flatten(all);
    for (Item* item : all) {
        int p = item->m_nPage;
        if (p == -1)
            continue;
        if (p > page && (best < page || p < best))
            best = p;
        else if (p < page && best < page && p > best)
            best = p;
    }
    return best;
}
