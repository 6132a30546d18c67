// The tree of a property sheet's pages, built from the page captions. A
// caption is a path of levels joined by "::"; each level may carry one icon
// tag such as "{IconHydronic}". Items that are only folders have page -1.
// Qt-free: the sheet shows this model in its tree widget.
#pragma once

#include "platform/CString.h"

#include <memory>
#include <vector>

// Width of the page tree, pixels: an eighth of the screen, at least 250.
int PageTreeWidth(int screenWidth);

// Image index of each caption tag; 0 is the plain page image.
struct CCaptionLevel {
    CString m_strHead;  // the first level, tag removed
    CString m_strRest;  // the levels after the first "::"
    int m_nImage = 0;
};
CCaptionLevel SplitCaption(const CString& caption);
// The tag texts in image order (image = index + 1).
int GetCaptionTagCount();
const char* GetCaptionTag(int index);

class CPageTree {
public:
    struct Item {
        CString m_strText;
        int m_nImage = 0;
        int m_nPage = -1;  // -1: a folder
        Item* m_pParent = nullptr;
        std::vector<std::unique_ptr<Item>> m_Children;
    };

    // Builds the tree from every page caption in page order, leaving out the
    // hidden pages. A folder never outlives its last page.
    void Build(const std::vector<CString>& captions, const std::vector<int>& hiddenPages);

    const std::vector<std::unique_ptr<Item>>& GetRoots() const { return m_Roots; }
    Item* FindItemForPage(int page) const;
    // The page reached by stepping forwards or backwards in depth-first order,
    // folders passed over, wrapping at the ends; -1 when the tree has no page.
    int NextPage(int page) const;
    int PreviousPage(int page) const;
    // A page's item, or the nearest visible page for a hidden one.
    int NearestPage(int page) const;

private:
    void Insert(int page, const CString& caption, std::vector<std::unique_ptr<Item>>& level, Item* parent);
    void Flatten(std::vector<Item*>& out) const;

    std::vector<std::unique_ptr<Item>> m_Roots;
};
