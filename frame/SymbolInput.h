#pragma once
// The road of a typed text from the main frame's symbol box to the panes: page numbers, keyboard commands,
// symbol codes and the search dialog are told apart, the symbol goes to the active view with WM_PANE_SYMBOL,
// and a symbol no pane takes is answered as InvalidIDType says.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class ISymbolInputHost;

// The system parameters the symbol input reads.
struct SymbolInputSettings {
  BOOL keyBoardType = FALSE;
  int invalidIdType = 0;
  BOOL remRecentSymbol = FALSE;
  std::vector<UINT> userDefExchOrder;
  std::string customPage0;
  std::string customPage1;
};

class CSymbolInput {
 public:
  explicit CSymbolInput(ISymbolInputHost* host) : m_host(host) {}

  SymbolInputSettings& Settings() { return m_settings; }
  void SetSearchRequested(BOOL set) { m_searchRequested = set != FALSE; }
  BOOL IsSearchRequested() const { return m_searchRequested ? TRUE : FALSE; }
  const std::string& GetPendingLinkText() const { return m_pendingLink; }

  // WM_NOTIFY code 100 of controls 5013-5017 with the box's text (trimmed here). result gets 0 for an empty
  // text (the box is then cleared: clearBox) and 1 otherwise; refocus tells the box to take the focus with
  // its text selected because the text could not be used.
  void OnSymbolBoxNotify(UINT controlId, const std::string& text, LRESULT* result, bool* clearBox, bool* refocus);
  BOOL ExecuteSymbolText(const std::string& text, UINT source);
  BOOL ResolveSymbolInput(const std::string& text, std::string& id);
  void SearchSymbol(const std::string& text);
  BOOL SetActiveSymbol(const std::string& symbol, BOOL postOpen);
  BOOL OpenLink(const std::string& link, int kind);
  BOOL OpenPageNumber(const std::string& text);

  // The key map of kind 6: "98" is 981 and "89" is 891; FALSE (mapped empty) for any other text.
  static BOOL MapKeyboardText(const std::string& text, BOOL keyBoardType, std::string& mapped);
  // Kind 0 ".code", 1 prefix and two or more characters, 2 prefix and one character; prefix "/" with a
  // nonzero keyboard type, else "*".
  static BOOL ClassifyKeyboardCommand(const std::string& text, BOOL keyBoardType, int* kind);
  BOOL ExecuteKeyboardCommand(const std::string& text, int kind, UINT source);

  static std::string Trim(const std::string& text);

 private:
  std::vector<UINT> SearchExchangeOrder(bool fillFromLogin);

  ISymbolInputHost* m_host;
  SymbolInputSettings m_settings;
  bool m_searchRequested = false;
  std::string m_pendingLink;
};
