#include "controls/SymbolEditDlg.h"

#include <cctype>
#include <strings.h>

#include "controls/SymbolBoxIds.h"
#include "controls/SymbolSearchRun.h"
#include "controls/SymbolSearchTask.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/ToolTip.h"

namespace {
constexpr int kButtonCount = 9;
constexpr int kButtonSize = 26;
constexpr int kMargin = 8;
constexpr int kEditHeight = 22;
constexpr int kSearchModeUnresolved = 0;

// Splits at every blank, keeping empty words, as the typed "code name" form needs.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  if (text.empty()) return words;
  size_t start = 0;
  while (true) {
    const size_t blank = text.find(' ', start);
    words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  return words;
}
}  // namespace

CSymbolEditDlg::CSymbolEditDlg(std::string currentSymbol, BYTE atFirstRow, BYTE atLastRow, CWnd* quotePane,
                               SymbolEditServices services)
    : CDialog(IDD_SYMBOL_EDIT, quotePane),
      m_current(std::move(currentSymbol)),
      m_atFirstRow(atFirstRow),
      m_atLastRow(atLastRow),
      m_pane(quotePane),
      m_services(std::move(services)) {}

CSymbolEditDlg::~CSymbolEditDlg() = default;

std::string CSymbolEditDlg::DisplayText(const CKVSymbolListMgr& mgr, const SymbolRecord& record) {
  std::string symbol = record.GetID();
  if (mgr.IsDefaultExchange(record.exchId)) {
    std::string exchange;
    SplitSymbolId(&mgr.GetSymbolTable(), record.GetID(), symbol, exchange);
  }
  return StrFormat("%s %s", symbol.c_str(), record.GetName().c_str());
}

void CSymbolEditDlg::BuildTemplate(CDialogTemplate& tpl) {
  const int width = 2 * kMargin + kButtonCount * (kButtonSize + 4);
  tpl.Caption(LoadString(IDS_SYMEDIT_CAPTION)).Size(width, 3 * kMargin + 2 * kEditHeight + kButtonSize + 40);
  m_controlRects.clear();
  m_controlRects[IDC_SYMEDIT_CURRENT] = CRect(kMargin, kMargin, width - kMargin, kMargin + kEditHeight);
  tpl.Edit(IDC_SYMEDIT_CURRENT, m_controlRects[IDC_SYMEDIT_CURRENT], ES_READONLY);
  int x = kMargin;
  const int top = 2 * kMargin + kEditHeight;
  for (int i = 0; i < kButtonCount; ++i, x += kButtonSize + 4) {
    m_controlRects[IDC_SYMEDIT_PREV + i] = CRect(x, top, x + kButtonSize, top + kButtonSize);
    tpl.Button(IDC_SYMEDIT_PREV + i, LoadString(IDS_SYMEDIT_FIRST_BUTTON + static_cast<UINT>(i)),
               m_controlRects[IDC_SYMEDIT_PREV + i]);
  }
  const int editTop = top + kButtonSize + kMargin;
  m_controlRects[IDC_SYMEDIT_INPUT] = CRect(kMargin, editTop, width - kMargin, editTop + kEditHeight);
  tpl.Edit(IDC_SYMEDIT_INPUT, m_controlRects[IDC_SYMEDIT_INPUT]);
}

std::string CSymbolEditDlg::GetControlTip(int controlId) const {
  const auto it = m_controlRects.find(controlId);
  if (!m_toolTip || it == m_controlRects.end()) return std::string();
  const CRect& rect = it->second;
  return m_toolTip->GetTipTextAt(CPoint(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2));
}

void CSymbolEditDlg::OnDestroy() {
  m_toolTip.reset();
  CDialog::OnDestroy();
}

BOOL CSymbolEditDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_toolTip = std::make_unique<CToolTipCtrl>();
  if (!m_toolTip->Create(this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSymbolEditDlg::OnInitDialog() tool tip not created");
    m_toolTip.reset();
    return FALSE;
  }
  m_toolTip->AddTool(static_cast<UINT>(IDC_SYMEDIT_RESOLVE), LoadString(IDS_SYMEDIT_RESOLVE_TIP));
  RefreshButtons();
  RefreshCurrent();
  GotoDlgCtrl(GetDlgItem(IDC_SYMEDIT_INPUT));
  m_inputFocused = true;
  return FALSE;
}

int CSymbolEditDlg::PaneRowCount() {
  if (m_pane == nullptr) return 0;
  SymbolEditCall call;
  call.op = SymbolEditOp::GetEditRowCount;
  call.current = m_current;
  return static_cast<int>(::SendMessage(m_pane->GetSafeHwnd(), WM_SYMBOL_EDIT_CALL,
                                        static_cast<WPARAM>(call.op), reinterpret_cast<LPARAM>(&call)));
}

void CSymbolEditDlg::CallPane(SymbolEditOp op) {
  if (m_pane == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CSymbolEditDlg::CallPane() no quote pane for operation %d",
              static_cast<int>(op));
    return;
  }
  SymbolEditCall call;
  call.op = op;
  call.resolved = m_resolved;
  call.current = m_current;
  call.atFirstRow = m_atFirstRow;
  call.atLastRow = m_atLastRow;
  ::SendMessage(m_pane->GetSafeHwnd(), WM_SYMBOL_EDIT_CALL, static_cast<WPARAM>(op), reinterpret_cast<LPARAM>(&call));
  m_current = call.current;
  m_atFirstRow = call.atFirstRow;
  m_atLastRow = call.atLastRow;
  RefreshButtons();
  RefreshCurrent();
}

void CSymbolEditDlg::RefreshButtons() {
  const bool rows = PaneRowCount() > 0;
  const auto enable = [this](int id, bool on) {
    if (CWnd* button = GetDlgItem(id)) button->EnableWindow(on ? TRUE : FALSE);
  };
  enable(IDC_SYMEDIT_REPLACE, rows);
  enable(IDC_SYMEDIT_DELETE, rows);
  enable(IDC_SYMEDIT_PREV, rows && !m_atFirstRow);
  enable(IDC_SYMEDIT_MOVE_UP, rows && !m_atFirstRow);
  enable(IDC_SYMEDIT_NEXT, rows && !m_atLastRow);
  enable(IDC_SYMEDIT_MOVE_DOWN, rows && !m_atLastRow);
  enable(IDC_SYMEDIT_RESOLVE, true);
  enable(IDC_SYMEDIT_INSERT_BEFORE, true);
  enable(IDC_SYMEDIT_INSERT_AFTER, true);
}

void CSymbolEditDlg::RefreshCurrent() {
  SymbolRecord record;
  if (m_services.symbolListMgr != nullptr && !m_current.empty() &&
      m_services.symbolListMgr->GetSymbolInfo(m_current, record)) {
    m_currentDisplay = DisplayText(*m_services.symbolListMgr, record);
  } else {
    m_currentDisplay = m_current;
  }
  SetDlgItemText(IDC_SYMEDIT_CURRENT, m_currentDisplay);
}

CSymbolEditDlg::Resolved CSymbolEditDlg::ResolveInput(bool allowSearch) {
  const std::string text = TrimIsSpace(GetDlgItemText(IDC_SYMEDIT_INPUT));
  const std::vector<std::string> words = Words(text);
  std::string id;
  bool found = false;
  if (words.size() == 1) {
    found = (m_services.lookUpSymbol && m_services.lookUpSymbol(words[0], id)) ||
            (m_services.lookUpName && m_services.lookUpName(words[0], id));
  } else if (words.size() >= 2) {
    found = (m_services.lookUpSymbol && m_services.lookUpSymbol(words[0], id)) ||
            (m_services.lookUpName && m_services.lookUpName(words[1], id));
  }
  Resolved how = Resolved::Direct;
  if (!found) {
    if (!allowSearch) return Resolved::No;
    if (!RunSymbolSearch(m_services.symbolListMgr, this, text, kSearchModeUnresolved, m_services.exchangeOrder, id))
      return Resolved::No;
    how = Resolved::ThroughSearch;
  }
  SymbolRecord record;
  if (m_services.symbolListMgr != nullptr && m_services.symbolListMgr->GetSymbolInfo(id, record)) {
    m_resolved = id;
    m_resolvedDisplay = DisplayText(*m_services.symbolListMgr, record);
    SetDlgItemText(IDC_SYMEDIT_INPUT, m_resolvedDisplay);
  }
  return how;
}

void CSymbolEditDlg::OnInputKillFocus() {
  const std::string typed = GetDlgItemText(IDC_SYMEDIT_INPUT);
  if (strcasecmp(typed.c_str(), m_resolvedDisplay.c_str()) == 0) return;
  m_resolved.clear();
  SymbolRecord record;
  if (m_services.symbolListMgr != nullptr && m_services.symbolListMgr->GetSymbolInfo(typed, record))
    m_resolved = typed;
}

void CSymbolEditDlg::InsertOrReplace(SymbolEditOp op) {
  if (ResolveInput(true) == Resolved::No) return;
  // A resolution that found no record keeps the symbol resolved before; with none there is nothing to insert.
  if (m_resolved.empty()) return;
  CallPane(op);
  SetDlgItemText(IDC_SYMEDIT_INPUT, std::string());
}

void CSymbolEditDlg::OnOK() {
  m_inputFocused = true;
  const Resolved how = ResolveInput(true);
  if (how != Resolved::Direct || m_resolved.empty()) return;
  CallPane(SymbolEditOp::InsertSymbolAfter);
  SetDlgItemText(IDC_SYMEDIT_INPUT, std::string());
  GotoDlgCtrl(GetDlgItem(IDC_SYMEDIT_INPUT));
}

BOOL CSymbolEditDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  if (HIWORD(wParam) != BN_CLICKED || id < IDC_SYMEDIT_PREV || id > IDC_SYMEDIT_REPLACE)
    return CDialog::OnCommand(wParam, lParam);
  // Pressing a button takes the focus from the typing edit first, as the edit's focus loss would.
  if (m_inputFocused) {
    m_inputFocused = false;
    OnInputKillFocus();
  }
  switch (id) {
    case IDC_SYMEDIT_PREV: CallPane(SymbolEditOp::SelectPrevSymbol); break;
    case IDC_SYMEDIT_NEXT: CallPane(SymbolEditOp::SelectNextSymbol); break;
    case IDC_SYMEDIT_DELETE: CallPane(SymbolEditOp::DeleteSymbol); break;
    case IDC_SYMEDIT_MOVE_UP: CallPane(SymbolEditOp::MoveSymbolUp); break;
    case IDC_SYMEDIT_MOVE_DOWN: CallPane(SymbolEditOp::MoveSymbolDown); break;
    case IDC_SYMEDIT_RESOLVE: ResolveInput(false); break;
    case IDC_SYMEDIT_INSERT_BEFORE: InsertOrReplace(SymbolEditOp::InsertSymbolBefore); break;
    case IDC_SYMEDIT_INSERT_AFTER: InsertOrReplace(SymbolEditOp::InsertSymbolAfter); break;
    case IDC_SYMEDIT_REPLACE: InsertOrReplace(SymbolEditOp::ReplaceSymbol); break;
    default: break;
  }
  return TRUE;
}
