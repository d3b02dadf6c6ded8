#pragma once
// The dialog in which the user edits a quote pane's user symbol list: it walks the rows, deletes and moves the
// current row, and inserts or puts in place the symbol the user typed. The pane performs every change; the
// dialog resolves the typed text, calls the pane and shows where the pane now stands.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "controls/SymbolEditCall.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CKVSymbolListMgr;
class CToolTipCtrl;
struct SymbolRecord;

// The look-ups the dialog resolves typed text with, handed over by the pane that opens it.
struct SymbolEditServices {
  // The stock manager's symbol look-up (kind 1): the symbol id of a typed code.
  std::function<bool(const std::string& text, std::string& id)> lookUpSymbol;
  // The stock manager's name look-up: the symbol id of a name.
  std::function<bool(const std::string& name, std::string& id)> lookUpName;
  // The symbol-list library: the search dialog, symbol records and the default exchange.
  CKVSymbolListMgr* symbolListMgr = nullptr;
  // The user's exchange order for the search dialog.
  std::vector<UINT> exchangeOrder;
};

class CSymbolEditDlg : public CDialog {
 public:
  CSymbolEditDlg(std::string currentSymbol, BYTE atFirstRow, BYTE atLastRow, CWnd* quotePane,
                 SymbolEditServices services);
  ~CSymbolEditDlg() override;

  const std::string& GetCurrentSymbol() const { return m_current; }
  const std::string& GetResolvedSymbol() const { return m_resolved; }
  BYTE IsAtFirstRow() const { return m_atFirstRow; }
  BYTE IsAtLastRow() const { return m_atLastRow; }
  // The tool tip that shows over the middle of a control of the open dialog; empty when none does.
  std::string GetControlTip(int controlId) const;
  // The dialog's tool tips (null before OnInitDialog made them and after the dialog closed).
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }

  // The display text of a symbol: the code without its default exchange, or the whole id, then the name.
  static std::string DisplayText(const CKVSymbolListMgr& mgr, const SymbolRecord& record);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  // Enter: the typed text goes in after the current row; the dialog stays open.
  void OnOK() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  enum class Resolved { No, Direct, ThroughSearch };
  Resolved ResolveInput(bool allowSearch);
  void OnInputKillFocus();
  void CallPane(SymbolEditOp op);
  int PaneRowCount();
  void RefreshButtons();
  void RefreshCurrent();
  void InsertOrReplace(SymbolEditOp op);

  std::string m_current;
  BYTE m_atFirstRow;
  BYTE m_atLastRow;
  CWnd* m_pane;
  SymbolEditServices m_services;
  std::string m_resolved;
  std::string m_currentDisplay;
  std::string m_resolvedDisplay;
  // Whether the typing edit had the focus, so that a button press counts as leaving it first.
  bool m_inputFocused = false;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  // Where the template put each control, in the dialog's client coordinates.
  std::map<int, CRect> m_controlRects;
};
