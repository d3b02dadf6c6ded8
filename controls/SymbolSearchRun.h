#pragma once
// Opens the symbol-list library's search dialog on a typed text, with the user's exchange order loaded into the
// list manager first; the main frame's search path and the symbol list edit dialog both go through it.

#include <string>
#include <vector>

#include "ext/symbols/SymbolRecord.h"
#include "platform/core/WinTypes.h"

class CKVSymbolListMgr;
class CWnd;

// TRUE with the chosen symbol's id (and its record when asked) when the user chose one; FALSE when cancelled
// or without a list manager. mode: 0 for a text that did not resolve, 1 for the search button.
BOOL RunSymbolSearch(CKVSymbolListMgr* mgr, CWnd* owner, const std::string& text, int mode,
                     const std::vector<UINT>& exchangeOrder, std::string& id, SymbolRecord* record = nullptr);
