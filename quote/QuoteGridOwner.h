#pragma once
// What a quote grid reads of the pane that owns it while it paints and expires change marks: the pane's
// settings, column set, fonts, quote buffer, the stock keys of its rows and the per-row values it keeps. The
// quote pane implements it; the grid keeps no quote data of its own.

#include <string>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Point.h"

class CQuoteDataBuf;
class CQuoteModeData;
class CStockKey;
class CTitleList;
class CWnd;

class IQuoteGridOwner {
 public:
  virtual ~IQuoteGridOwner() = default;

  virtual CQuoteModeData* GetQuoteModeData() = 0;
  // The column set; null while the pane has none.
  virtual CTitleList* GetQuoteTitleList() = 0;
  virtual CFontRef GetQuoteTextFont() = 0;
  virtual CFontRef GetQuoteDigitFont() = 0;
  // The field id of the sort column; -1 none.
  virtual int GetQuoteSortField() = 0;
  virtual CQuoteDataBuf* GetQuoteDataBuffer() = 0;
  // The stock key of a list entry and of its related (underlying) symbol; null when there is none.
  virtual CStockKey* GetEntryStockKey(int entry) = 0;
  virtual CStockKey* GetEntryRelatedKey(int entry) = 0;
  // The prefix text of the first column.
  virtual std::string GetCornerText() = 0;
  // The day's open, high, low and price the pane keeps for the K-bar column; FALSE when it keeps none.
  virtual BOOL GetKBarValues(int entry, int values[4]) = 0;
  // The alert column's text of an entry and its colour; FALSE without one.
  virtual BOOL GetAlertText(int entry, std::string& text, COLORREF& colour) = 0;
  // The pane repaints whole rows after a volume change (the field-51 columns then show field 51).
  virtual BOOL IsRowRepaint() = 0;
  virtual BOOL IsField51Column(int column) = 0;
  // A click on a symbol's link cell chose it (the related symbol's id for field 208, else empty).
  virtual void OnSymbolChosen(const std::string& symbol, const std::string& relatedId) {
    (void)symbol;
    (void)relatedId;
  }
  // A double click on a symbol row, after its cell action (which sent a price to the order pane when it says
  // TRUE): the row's symbol goes to the linked panes.
  virtual void OnRowDoubleClicked(const std::string& symbol, BOOL actionDone) {
    (void)symbol;
    (void)actionDone;
  }
  // A double click on a link cell opens its symbol (the related symbol's key for field 208) with the pane's list.
  virtual void OpenSymbolLink(CStockKey* key) { (void)key; }
  // A right click on a link cell: the symbol menu of the row (an index into the pane's rows), shown at a screen
  // point (the cell's bottom-left corner).
  virtual void OnRowContextMenu(CWnd* from, CPoint client, int row, CPoint screen, int field) {
    (void)from;
    (void)client;
    (void)row;
    (void)screen;
    (void)field;
  }
  // The cursor of the page's pane-picking (drawing-tool) state; FALSE when the page shows none.
  virtual BOOL GetToolCursor(HCURSOR* cursor) {
    (void)cursor;
    return FALSE;
  }
  // Whether the pane lies in a page view; outside one the grid skips its link and header logic.
  virtual BOOL IsInPageView() { return TRUE; }
};
