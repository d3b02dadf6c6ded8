#include "market/ConditionSetDlg.h"

#include <cstdlib>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "market/MarketConstants.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "quote/QuoteConstants.h"

namespace {

constexpr size_t kConditionInputs = 3;
constexpr int kInputIds[kConditionInputs] = {IDC_CONDITION_BASE_PRICE, IDC_CONDITION_VOLATILITY,
                                            IDC_CONDITION_HOLD_DAYS};
constexpr UINT kLabelStrings[kConditionInputs] = {IDS_CONDITION_BASE_PRICE, IDS_CONDITION_VOLATILITY,
                                                  IDS_CONDITION_HOLD_DAYS};

}  // namespace

CConditionSetDlg::CConditionSetDlg() = default;
CConditionSetDlg::~CConditionSetDlg() = default;

BOOL CConditionSetDlg::CreateView(CWnd* parent) {
  return CWnd::Create("ConditionSetDlg", "", WS_CHILD | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), parent, 0);
}

int CConditionSetDlg::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  // One row per input under the base symbol's row: its label, then its edit; the apply button below them.
  // One row per input under the base symbol's row: its label (drawn by the panel in its text colour), then its
  // edit; the apply button below them.
  for (size_t i = 0; i < kConditionInputs; ++i) {
    const int top = kConditionMargin + static_cast<int>(i + 1) * kConditionRowHeight;
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Edit;
    item.id = kInputIds[i];
    item.text = m_inputs[i];
    item.rect = CRect(kConditionMargin + kConditionLabelWidth, top,
                      kConditionMargin + kConditionLabelWidth + kConditionEditWidth, top + kConditionRowHeight - 2);
    auto edit = std::make_unique<CEdit>();
    if (!edit->CreateFromTemplate(item, this)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConditionSetDlg::OnCreate: no input %d", item.id);
      return -1;
    }
    m_edits.push_back(std::move(edit));
  }
  DlgItemTemplate button;
  button.kind = DlgItemTemplate::Kind::Button;
  button.id = IDC_CONDITION_APPLY;
  button.text = LoadString(IDS_CONDITION_APPLY);
  const int top = kConditionMargin + static_cast<int>(kConditionInputs + 1) * kConditionRowHeight;
  button.rect = CRect(kConditionMargin + kConditionLabelWidth, top,
                      kConditionMargin + kConditionLabelWidth + kConditionButtonWidth, top + kConditionRowHeight - 2);
  m_apply = std::make_unique<CButton>();
  if (!m_apply->CreateFromTemplate(button, this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConditionSetDlg::OnCreate: no apply button");
    return -1;
  }
  return 0;
}

void CConditionSetDlg::SetBaseSymbol(const std::string& symbol) {
  m_baseSymbol = symbol;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CConditionSetDlg::SetInputTexts(const std::vector<std::string>& texts) {
  // Always the three inputs: missing ones empty, extra ones dropped.
  m_inputs = texts;
  m_inputs.resize(kConditionInputs);
  for (size_t i = 0; i < m_edits.size() && i < kConditionInputs; ++i) m_edits[i]->SetWindowText(m_inputs[i]);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

std::vector<std::string> CConditionSetDlg::GetInputTexts() const {
  if (m_edits.size() != kConditionInputs) return m_inputs;
  std::vector<std::string> texts;
  for (const auto& edit : m_edits) texts.push_back(TrimWhitespace(edit->GetWindowText()));
  return texts;
}

CEdit* CConditionSetDlg::GetInput(int index) const {
  return index >= 0 && index < static_cast<int>(m_edits.size()) ? m_edits[static_cast<size_t>(index)].get() : nullptr;
}

BOOL CConditionSetDlg::IsInputText(const std::string& text) {
  if (text == kQuoteNoValueText) return TRUE;
  if (text.empty()) return FALSE;
  char* end = nullptr;
  std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' ? TRUE : FALSE;
}

BOOL CConditionSetDlg::Apply() {
  const std::vector<std::string> texts = GetInputTexts();
  for (const std::string& text : texts) {
    if (!IsInputText(text)) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CConditionSetDlg::Apply: \"%s\" is no number", text.c_str());
      ::MessageBoxA(GetSafeHwnd(), LoadString(IDS_CONDITION_NOT_A_NUMBER), LoadString(IDS_CONDITION_CAPTION), MB_OK);
      return FALSE;
    }
  }
  m_inputs = texts;
  std::string request = std::string(kWarrantAnalyzeTag) + m_baseSymbol;
  for (const std::string& text : texts) request += "," + text;
  CWnd* parent = GetParent();
  if (parent == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConditionSetDlg::Apply: no pane to ask");
    return FALSE;
  }
  parent->SendMessage(WM_WARRANT_ANALYZE, reinterpret_cast<WPARAM>(request.c_str()), 0);
  return TRUE;
}

BOOL CConditionSetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_CONDITION_APPLY && HIWORD(wParam) == BN_CLICKED) {
    Apply();
    return TRUE;
  }
  return CWnd::OnCommand(wParam, lParam);
}

void CConditionSetDlg::SetColors(COLORREF background, COLORREF text) {
  m_background = background;
  m_text = text;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CConditionSetDlg::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, m_background);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(m_text);
  CRect symbol(kConditionMargin, kConditionMargin, client.right, kConditionMargin + kConditionRowHeight);
  dc.DrawText(m_baseSymbol, &symbol, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
  for (size_t i = 0; i < kConditionInputs; ++i) {
    const int top = kConditionMargin + static_cast<int>(i + 1) * kConditionRowHeight;
    CRect label(kConditionMargin, top, kConditionMargin + kConditionLabelWidth, top + kConditionRowHeight - 2);
    dc.DrawText(LoadString(kLabelStrings[i]), &label, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
  }
}
