// A small XML document writer: elements added one after the other at the
// current level, attributes on the element just added, and a walk into and
// out of elements. Texts and attribute values are escaped when the document
// is written, so what callers pass can never break the markup.
#pragma once

#include "platform/CString.h"

#include <memory>
#include <utility>
#include <vector>

class CMarkup {
public:
    CMarkup();
    ~CMarkup();
    CMarkup(const CMarkup&) = delete;
    CMarkup& operator=(const CMarkup&) = delete;

    // A processing instruction at the top of the document, before the first
    // element ("xml", "version=\"1.0\" encoding=\"utf-8\"").
    void AddProcInst(const CString& target, const CString& data);
    // A new element after the last one at the current level; it becomes the
    // current element. An empty value writes an empty element.
    void AddElem(const CString& name, const CString& value = CString());
    // Sets (or replaces) an attribute of the current element; false without one.
    bool SetAttrib(const CString& name, const CString& value);
    // The current element becomes the parent of the elements added next;
    // false without a current element.
    bool IntoElem();
    // Back to the parent level, the parent being the current element again;
    // false at the top.
    bool OutOfElem();

    // The whole document as text, one element per line, nested elements
    // indented by a tab.
    CString GetDoc() const;

    static CString Escape(const CString& text);

private:
    struct Node {
        CString name;
        CString value;
        std::vector<std::pair<CString, CString>> attributes;
        std::vector<std::unique_ptr<Node>> children;
    };
    static void Write(const Node& node, int depth, CString& out);

    std::vector<std::pair<CString, CString>> m_ProcInsts;
    Node m_Root;                  // holds the top-level elements
    std::vector<Node*> m_Parents; // m_Parents.back() receives new elements
    Node* m_pCurrent = nullptr;
};
