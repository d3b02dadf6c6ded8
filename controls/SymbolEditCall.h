#pragma once
// What the symbol list edit dialog asks of its quote pane: one of the pane's list operations, with the current
// row's symbol and the first-row and last-row flags that the pane rewrites after the operation.

#include <string>

#include "platform/core/WinTypes.h"

enum class SymbolEditOp : int {
  SelectPrevSymbol = 1,
  SelectNextSymbol,
  DeleteSymbol,
  MoveSymbolUp,
  MoveSymbolDown,
  InsertSymbolBefore,
  InsertSymbolAfter,
  ReplaceSymbol,
  // Only asks: the pane answers its row count (display rows less sub-title rows).
  GetEditRowCount,
};

struct SymbolEditCall {
  SymbolEditOp op = SymbolEditOp::GetEditRowCount;
  // The symbol to insert or to put in place of the current row's (the inserts and the replace only).
  std::string resolved;
  // In: the dialog's current symbol; out: the pane's current row after the operation.
  std::string current;
  BYTE atFirstRow = 0;
  BYTE atLastRow = 0;
};
