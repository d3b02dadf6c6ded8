#pragma once
// The symbols a main frame finds and looks up: the symbol box's sources and the stock manager's tables.
// Handed over once at start-up with the other frame services (frame/MainFrameServices.h); an empty function
// means the service is not there and the frame takes the answer a program without it would give.

#include <functional>
#include <string>

#include "controls/SymbolBoxSearch.h"

class CKVSymbolListMgr;
class CKVTitleMgr;

struct FrameSymbolServices {
  // The symbol box's sources and the stock manager's look-up of a typed symbol (table kind 1).
  CSymbolBoxSearch::Sources symbolSources;
  std::function<bool(const std::string& text, std::string& id)> lookUpSymbol;
  // The stock manager's symbol-list manager, which runs the symbol search dialog; null: no search.
  std::function<CKVSymbolListMgr*()> symbolListMgr;
  // The exchange of a symbol id from the symbol table; empty when the table has no entry.
  std::function<std::string(const std::string& id)> symbolExchange;
  // The stock manager's check of a symbol id: its type and sub-type; false for an unknown symbol.
  std::function<bool(const std::string& id, int* type, int* subType)> symbolType;
  // An extended attribute of "V1" of a symbol (16: company page, 21: second company page); empty when none.
  std::function<std::string(const std::string& id, int field)> symbolExtAttr;
  // The symbol library's reading of a symbol-list group id: the list id's text; false when the text is none.
  std::function<bool(const std::string& text, std::string& listText)> listIdFromGroupId;
  // The stock manager's column-title manager, which runs the title-list editor; null: none.
  std::function<CKVTitleMgr*()> titleMgr;
};

const FrameSymbolServices& GetFrameSymbolServices();
