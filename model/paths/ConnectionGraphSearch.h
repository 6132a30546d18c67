// Searches that a component runs along the connection graph from one of its
// points: the path grows from the start node, and each component met is
// asked value requests that tell whether the search passes it, stops at it
// or collects it. What a kind answers is the kind's business; the codes are
// those of the value-request vocabulary (group << 24 | item << 16).
#pragma once

#include "model/paths/CNetworkPathServices.h"

struct CRuntimeClass;

// Collects components answering item 1 of group 0x03 (second FALSE) or item 0
// (second TRUE); the other item stops. A collected component answering item 2
// sets marked. Components of stopClass (when given) are not passed beyond.
// TRUE when something was collected.
BOOL SearchPathForKinds(CNetworkPathServices& net, CProjectDispObj* component, BOOL firstOnly, int scenario,
                        BOOL second, int index, CMyArray<int>& out, BYTE& marked, const CRuntimeClass* stopClass);
// Group 0x09: the first of items 0 to 3 a component answers decides; the item
// the flags f1 and f2 name is collected, any other stops.
BOOL SearchPathFourKinds(CNetworkPathServices& net, CProjectDispObj* component, BOOL firstOnly, int scenario, BOOL f1,
                         BOOL f2, int index, CMyArray<int>& out);
// As SearchPathForKinds without the mark and the stop class, in the given
// group (0x12, 0x0E or 0x10).
BOOL SearchPathForKindsNoMark(CNetworkPathServices& net, CProjectDispObj* component, BYTE group, BOOL firstOnly,
                              int scenario, BOOL second, int index, CMyArray<int>& out);
// What ClassifyPathKinds sorts the components met into, by the byte they
// answer to 0x0C010000: 1, 3, 5, 6 or 7 into l1, 9 into l2, 2, 4 or 8 into l3.
struct CPathKindLists {
    int scenario = 0;
    int index = 0;             // the start point of the component
    CMyArray<int> l1, l2, l3;  // references of the collected components
    int extra = 0;             // handed to every branch step of the walk
};
// Tees are passed without a question; a component whose answer code has the
// not-on-path bit stops; a collected component is not passed beyond.
// TRUE when any list holds something.
BOOL ClassifyPathKinds(CNetworkPathServices& net, CProjectDispObj* component, CPathKindLists& lists);
// Sorts the path ends met by the items of group 0x07 they answer: item 0 into
// l1, item 1 into l2, items 2 and 3 into l3, item 4 into l4. A component whose
// answer code to 0x08000000 has the not-on-path bit stops. l3 is emptied when
// l1 or l2 holds something. TRUE when any list holds something.
BOOL ClassifyPathEnds(CNetworkPathServices& net, CProjectDispObj* component, int scenario, int index,
                      CMyArray<int>& l1, CMyArray<int>& l2, CMyArray<int>& l3, CMyArray<int>& l4);
// TRUE when some component of the path answers 0x06000000 with a value other
// than 8 and 1.
BOOL PathHasOtherKind(CNetworkPathServices& net, int scenario, const CMyArray<int>& path);
// Every object of a is an object of b (FALSE when either is empty).
BOOL IsSubsetOfPath(CNetworkPathServices& net, const CMyArray<int>& a, const CMyArray<int>& b);
// Same size and every object of a is an object of b.
BOOL HasSameObjects(CNetworkPathServices& net, const CMyArray<int>& a, const CMyArray<int>& b);
