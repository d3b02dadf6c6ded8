#pragma once
// The exchange's fixed text pages and their directory. A page is a screen of bytes (Big5) kept per page id;
// while a page is added, every change of it is told as a fixed-page notification (HQ_NOTIFY_FIX_PAGE) whose
// payload carries the page symbol at 0, the page id (16-bit) at HQ_OFS_FIX_PAGE_ID and from HQ_OFS_FIX_PAGE_FIELDS
// a text of "position,length" pairs separated by ';' naming the changed fields (empty: read the whole page).
// The directory is a tree of groups per exchange: HQGetSubGroup gives a level of it, HQGetGroupSymbol the page
// symbols a group lists.

#include <cstdint>
#include <string>

#include "ext/marketdata/HQRecords.h"
#include "platform/core/WinTypes.h"

constexpr int HQ_NOTIFY_GROUP = 14;      // an exchange's groups changed: 16-bit exchange id at 0
constexpr int HQ_NOTIFY_FIX_PAGE = 24;   // a fixed page changed (above)
constexpr int HQ_OFS_FIX_PAGE_ID = 20;
constexpr int HQ_OFS_FIX_PAGE_FIELDS = 22;
// The extended attribute that names a symbol's page: "V1=<page id>;V2=<info id>;V3=<columns>;V4=<rows>".
constexpr int kHqExtAttrFixPage = 25;

// One group of the directory: 72 bytes.
constexpr int HQ_SUB_GROUP_SIZE = 72;
constexpr int HQ_SUB_GROUP_NAME_SIZE = 66;
#pragma pack(push, 1)
struct HQSubGroup {
  std::uint16_t exchange;                   // 0
  char name[HQ_SUB_GROUP_NAME_SIZE];        // 2, Big5, zero-terminated
  std::int32_t hasSubGroups;                // 68, non-zero when the group has sub-groups
};
#pragma pack(pop)
static_assert(sizeof(HQSubGroup) == HQ_SUB_GROUP_SIZE);

// The sub-groups of a group of an exchange (an empty name: its top level), count records in one block (new[];
// the caller frees it with delete[]). FALSE with none.
BOOL HQGetSubGroup(int exchange, const std::string& group, HQSubGroup** records, int* count);
// The page symbols a group lists, as symbol records (SymbolInfo, 94 bytes, the symbol id from byte 2), in one
// block freed with delete[]. FALSE with none.
BOOL HQGetGroupSymbol(int exchange, const std::string& group, SymbolInfo** records, int* count, int flag);

// Adds (counted) and removes a page's notifications; FALSE for an unknown page or a remove without an add.
BOOL HQAddFixPage(int pageId);
BOOL HQRemoveFixPage(int pageId);
// A page is read in records: a text page's record is one byte, a cell page's (kind 0, sim/market/SimCellPages.h)
// a cell's text and its 16-bit colour flag. A cell page's notification names its changed records as pairs of the
// first record and the number of records.
// The page's kind (1 text, 0 cells), its length in bytes and the length of its record; FALSE for an unknown page.
BOOL HQGetFixPageAttr(int pageId, int* kind, int* length, int* recordLength = nullptr);
// Copies at most count records of the page from record start into out (which holds count records), never past
// the page's end: the number of bytes copied, 0 outside the page, -1 for an unknown page.
int HQReadFixPage(int pageId, int start, int count, char* out);
