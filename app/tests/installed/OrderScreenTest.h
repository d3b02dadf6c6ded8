#pragma once
// What the installed program's order tests share: a person's steps with the docked order pane (the first price
// of the quote table double-clicked into it, a quantity typed, the send confirmed and the broker's answer read
// and closed) and where the docked trade report's rows show.

#include "app/tests/installed/InstalledProgramTest.h"

// The quote table's page.
inline constexpr const char* kQuoteTablePage = "501";
// One trading unit of a Taiwan stock, in shares.
inline constexpr const char* kOneLot = "1000";
// An order form's fields: white boxes at least this wide; the symbol, the price and the quantity, in that order.
constexpr int kOrderFieldMinWidth = 30;
constexpr size_t kOrderFormFields = 3;
constexpr size_t kOrderSymbolField = 0;
constexpr size_t kOrderPriceField = 1;
constexpr size_t kOrderQuantityField = 2;

class OrderScreenTest : public InstalledProgramTest {
 protected:
  // The white fields of the frame below `from`: the first row of them that holds a form.
  std::vector<CRect> FormBelow(const ScreenPicture& picture, int from) const;
  // With the quote table shown (its picture `quotes`), double-clicks its first price in the up or down colour:
  // the docked order pane below the page takes the symbol and the price. Its fields, found while still empty
  // (a price as wide as "198.00" leaves too little white beside it in the price field).
  std::vector<CRect> TakePriceFromQuoteTable(const ScreenPicture& quotes);
  // The quote table shown, once its prices have come in the up or down colour (kept as `name`).
  ScreenPicture CaptureQuoteTable(const std::string& name);
  // Opens the trade workspace by the status bar's last tab (the workspaces' tabs: the pages' first, the trade
  // workspace's last) as a person does: its order form's symbol, price and quantity fields once shown, empty with
  // a failure when they do not show; its picture kept as `name` (and in `shown`).
  std::vector<CRect> OpenTradeWorkspace(const std::string& name, ScreenPicture* shown);
  // Types one lot into the form's quantity and sends: the confirmation and the broker's answer are judged drawn,
  // kept as <name>-confirmation and <name>-answer (taken while the answer is up) and closed with Enter; then the
  // form shows the answer beside its send button.
  void SendAndAnswer(const std::string& name, const std::vector<CRect>& form);

  // The part of the frame below its page area or workspace and above the status bar: where the docked trade
  // panes show.
  CRect LowerHalf() const;
  // The rows areas of the docked report (one, or the order and the fill report side by side), left to right:
  // white fields under the report's heading row.
  std::vector<CRect> ReportLists(const ScreenPicture& picture) const;
};
