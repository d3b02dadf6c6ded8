/*
 * Builds the condition bar's controls, checks what they hold and sends the result to the parent as
 * one query text. The order of Fields() ties it together: the boxes in m_edits, the labels' ids,
 * the texts passed in and out and the parts of the query share its index. Submit settles the
 * symbol first, then SendQuery reads the boxes through GetInputTexts and has BuildQuery check each
 * text with ValidateNumber. m_filled decides whether values from the list may still replace what
 * the boxes hold, and only a change of underlying clears it.
 */
#include "market/ConditionSetDlg.h"

#include <algorithm>
#include <cstdlib>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "market/MarketConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/PrintMessage.h"
#include "quote/QuoteConstants.h"

namespace {

// Must equal the number of entries in Fields(): SetInputTexts writes boxes 0 to 2 by index,
// GetInputTexts pads to this count and ApplyTextColours uses it to find the last label's id.
constexpr size_t kConditionInputs = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits and, where allowed, one "." after at least one digit: the whole text is a number.
bool IsWholeNumber(const std::string& text, bool decimals) {
  // A leading digit is demanded because strtod would also take " 5", "-5", "+5" and ".5"; here all
  // four are refused.
  if (text.empty() || !IsDigit(text.front())) return false;
  bool point = false;
  for (char c : text) {
    if (IsDigit(c)) continue;
    if (c != '.' || !decimals || point) return false;
    point = true;
  }
  return true;
}

}  // namespace

// Looser than ValidateNumber, since it judges a text still being typed: the empty text and "12."
// pass, and no range is checked. The no-condition mark is let through before the excluded
// characters are looked at.
BOOL CUIEditBox::IsAcceptableText(const std::string& text, const std::string& excluded) {
  // The "no condition" mark may be typed, or left half deleted.
  if (text == "-" || text == kQuoteNoValueText) return TRUE;
  bool point = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (excluded.find(c) != std::string::npos) return FALSE;
    if (IsDigit(c)) continue;
    if (c != '.' || i == 0 || point) return FALSE;
    point = true;
  }
  return TRUE;
}

CConditionSetDlg::CConditionSetDlg() : CResizeDialog(kConditionDialogId) {}
CConditionSetDlg::~CConditionSetDlg() = default;

// Built on the first call and shared from then on. The limits are texts because each maximum also
// sets the longest entry: "99999.99" allows 8 characters, "720" allows 3. A further condition also
// needs kConditionInputs raised and the next label id in the run.
const std::vector<CConditionSetDlg::Field>& CConditionSetDlg::Fields() {
  static const std::vector<Field> fields = {
      {IDC_CONDITION_BASE_PRICE, IDS_CONDITION_BASE_PRICE, "1.00", "99999.99", kQuoteNoValueText, true},
      {IDC_CONDITION_VOLATILITY, IDS_CONDITION_VOLATILITY, "1.00", "999.99", kQuoteNoValueText, true},
      {IDC_CONDITION_HOLD_DAYS, IDS_CONDITION_HOLD_DAYS, "0", "720", "0", false},
  };
  return fields;
}

int CConditionSetDlg::ValidateNumber(const std::string& text, const std::string& maximum,
                                     const std::string& minimum, bool decimals) {
  // The mark has to pass before the checks below, which would refuse it as no number.
  if ((maximum.empty() && minimum.empty()) || EqualsNoCase(text, kQuoteNoValueText)) return kValid;
  if (text.empty()) return kEmpty;
  // The length is checked before the value, so "1234.5678", with 9 characters against the 8 of
  // "99999.99", gives kTooLong although the number itself lies in range.
  if (text.size() > maximum.size()) return kTooLong;
  // The whole text must be the number: a conversion that stops at another character would take "1,2" as 1.
  if (!IsWholeNumber(text, decimals)) return kNotANumber;
  const double value = std::strtod(text.c_str(), nullptr);
  if (!maximum.empty() && value > std::strtod(maximum.c_str(), nullptr)) return kAboveMaximum;
  if (!minimum.empty() && value < std::strtod(minimum.c_str(), nullptr)) return kBelowMinimum;
  return kValid;
}

// Goes on through the fields after a refusal, so that one message lists every bad one. For price
// 100, volatility "--" and 30 days the text after the tag is the symbol followed by ",100,--,30".
CConditionSetDlg::Query CConditionSetDlg::BuildQuery(const std::string& symbol, const std::vector<std::string>& texts) {
  Query query;
  if (symbol.empty()) {
    query.text = LoadString(IDS_CONDITION_NO_SYMBOL);
    return query;
  }
  std::string built = std::string(kWarrantAnalyzeTag) + symbol + ",";
  std::string errors;
  const std::vector<Field>& fields = Fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    const Field& field = fields[i];
    const std::string text = i < texts.size() ? texts[i] : std::string();
    const bool last = i + 1 == fields.size();
    if (ValidateNumber(text, field.maximum, field.minimum, field.decimals) == kValid) {
      built += text + (last ? "" : ",");
      continue;
    }
    if (query.focusId == 0) query.focusId = field.id;
    errors += LoadString(field.label) + field.minimum + "~" + field.maximum + "," +
              StrFormat(LoadString(IDS_CONDITION_LENGTH).c_str(), static_cast<int>(std::string(field.maximum).size())) +
              (last ? "" : "\n");
  }
  query.ok = errors.empty();
  query.text = query.ok ? built : LoadString(IDS_CONDITION_NOT_A_NUMBER) + "\n\n" + errors;
  return query;
}

BOOL CConditionSetDlg::CreateView(CWnd* parent) { return Create(kConditionDialogId, parent); }

// Only the labels come from the template, with empty rectangles; OnInitDialog creates the boxes
// and the button, and Layout gives each its place. The condition labels' ids run on from
// IDC_CONDITION_FIRST_LABEL by field index, which Layout and ApplyTextColours count on.
void CConditionSetDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Size(0, 0).Style(WS_CHILD | WS_CLIPSIBLINGS);
  tpl.Static(IDC_CONDITION_SYMBOL_LABEL, LoadString(IDS_CONDITION_SYMBOL), CRect());
  const std::vector<Field>& fields = Fields();
  for (size_t i = 0; i < fields.size(); ++i)
    tpl.Static(IDC_CONDITION_FIRST_LABEL + static_cast<int>(i), LoadString(fields[i].label), CRect());
}

BOOL CConditionSetDlg::OnInitDialog() {
  CResizeDialog::OnInitDialog();
  DlgItemTemplate symbol;
  symbol.kind = DlgItemTemplate::Kind::Edit;
  symbol.id = IDC_CONDITION_SYMBOL;
  symbol.style = ES_AUTOHSCROLL;
  m_symbolEdit = std::make_unique<CEdit>();
  if (!m_symbolEdit->CreateFromTemplate(symbol, this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConditionSetDlg::OnInitDialog: no symbol box");
    m_symbolEdit.reset();
  }
  for (const Field& field : Fields()) {
    DlgItemTemplate item;
    item.kind = DlgItemTemplate::Kind::Edit;
    item.id = field.id;
    item.style = ES_AUTOHSCROLL;
    auto edit = std::make_unique<CUIEditBox>();
    if (!edit->CreateFromTemplate(item, this)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConditionSetDlg::OnInitDialog: no field %d", field.id);
      continue;
    }
    // Hold days are whole days.
    if (!field.decimals) edit->SetExcludedChars(".");
    // The same length ValidateNumber allows, taken from the maximum's text: 8, 6 and 3 characters
    // for the three fields.
    edit->SetLimitText(static_cast<int>(std::string(field.maximum).size()));
    m_edits.push_back(std::move(edit));
  }
  DlgItemTemplate button;
  button.kind = DlgItemTemplate::Kind::Button;
  button.id = IDC_CONDITION_APPLY;
  button.text = LoadString(IDS_CONDITION_APPLY);
  m_apply = std::make_unique<CButton>();
  if (!m_apply->CreateFromTemplate(button, this)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConditionSetDlg::OnInitDialog: no submit button");
    m_apply.reset();
  }
  ResetConditions();
  ApplyTextColours();
  Layout();
  return TRUE;
}

void CConditionSetDlg::ResetConditions() {
  const std::vector<Field>& fields = Fields();
  for (size_t i = 0; i < m_edits.size() && i < fields.size(); ++i) m_edits[i]->SetWindowText(fields[i].reset);
}

void CConditionSetDlg::SetBaseSymbol(const std::string& symbol) {
  if (symbol.empty()) return;
  // The conditions belong to their underlying: another one starts from the reset fields and takes the list's
  // values again.
  if (!m_currentSymbol.empty() && !EqualsNoCase(symbol, m_currentSymbol)) {
    ResetConditions();
    m_filled = false;
  }
  m_currentSymbol = symbol;
  if (m_symbolEdit != nullptr) m_symbolEdit->SetWindowText(symbol);
}

void CConditionSetDlg::SetInputTexts(const std::vector<std::string>& texts) {
  // Once the list gave a real price and volatility, what the fields hold is the user's until the underlying
  // changes; a fill without both texts changes nothing.
  if (m_filled || texts.size() < kConditionInputs || texts[0].empty() || texts[1].empty() ||
      m_edits.size() < kConditionInputs)
    return;
  const auto isNone = [](const std::string& text) { return EqualsNoCase(text, kQuoteNoValueText); };
  m_edits[0]->SetWindowText(isNone(texts[0]) ? kQuoteNoValueText : texts[0]);
  m_edits[1]->SetWindowText(isNone(texts[1]) ? kQuoteNoValueText : texts[1]);
  m_edits[2]->SetWindowText(texts[2].empty() ? Fields()[2].reset : texts[2]);
  // With "--" for price or volatility the boxes are written but the flag stays false, so a later
  // fill with real numbers still gets in: {"--", "25.00", "60"} leaves the fields open, {"50.00",
  // "25.00", "60"} closes them.
  m_filled = !isNone(texts[0]) && !isNone(texts[1]);
}

std::vector<std::string> CConditionSetDlg::GetInputTexts() const {
  std::vector<std::string> texts;
  for (const auto& edit : m_edits) texts.push_back(TrimWhitespace(edit->GetWindowText()));
  texts.resize(kConditionInputs);
  return texts;
}

CEdit* CConditionSetDlg::GetInput(int index) const {
  return index >= 0 && index < static_cast<int>(m_edits.size()) ? m_edits[static_cast<size_t>(index)].get() : nullptr;
}

BOOL CConditionSetDlg::Submit() {
  std::string typed = m_symbolEdit != nullptr ? TrimWhitespace(m_symbolEdit->GetWindowText()) : m_currentSymbol;
  if (typed.empty()) typed = m_currentSymbol;
  std::string chosen = m_currentSymbol;
  if (!EqualsNoCase(typed, m_currentSymbol)) {
    // Another underlying: the main frame reads what was typed as a person's symbol input.
    IPaneMainFrame* frame = GetPaneMainFrame(this);
    std::string resolved;
    if (frame == nullptr || !frame->ResolveSymbolInput(typed, resolved) || resolved.empty()) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CConditionSetDlg::Submit: \"%s\" is no symbol", typed.c_str());
      return FALSE;
    }
    // A symbol of another market keeps the text as typed.
    const size_t dot = resolved.rfind('.');
    // The market is the part after the last dot, compared without regard to case. A symbol
    // resolved without a dot is taken as resolved too.
    const bool taiwan = dot != std::string::npos && EqualsNoCase(resolved.substr(dot + 1), kQuoteWarrantMarket);
    chosen = dot == std::string::npos || taiwan ? resolved : typed;
  }
  // Has to come before SendQuery, which reads m_currentSymbol and the boxes. When one underlying
  // replaces another, this resets the boxes first, so the query then carries "--,--,0" and not
  // what was typed for the old symbol.
  SetBaseSymbol(chosen);
  return SendQuery();
}

BOOL CConditionSetDlg::SendQuery() {
  const Query query = BuildQuery(m_currentSymbol, GetInputTexts());
  if (!query.ok) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CConditionSetDlg::SendQuery: conditions refused");
    ::MessageBoxA(GetSafeHwnd(), query.text, LoadString(IDS_CONDITION_CAPTION), MB_OK);
    if (CWnd* field = GetDlgItem(query.focusId)) field->SetFocus();
    return FALSE;
  }
  CWnd* parent = GetParent();
  if (parent == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CConditionSetDlg::SendQuery: no pane to ask");
    return FALSE;
  }
  // SendMessage returns only after the parent has handled the query, so query.text outlives the
  // use of the pointer in wParam. The text is gone once this method returns: a handler that needs
  // it later has to copy it, and posting the message instead would leave a dangling pointer.
  parent->SendMessage(WM_WARRANT_ANALYZE, reinterpret_cast<WPARAM>(query.text.c_str()), WM_WARRANT_ANALYZE);
  return TRUE;
}

// Enter is taken here, before the dialog's own keyboard handling can turn it into the default
// button's command. In one of the bar's boxes the key is used up even when Submit refuses.
BOOL CConditionSetDlg::PreTranslateMessage(MSG* msg) {
  if (msg != nullptr && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) {
    bool ours = m_symbolEdit != nullptr && m_symbolEdit->GetSafeHwnd() == msg->hwnd;
    for (const auto& edit : m_edits) ours = ours || edit->GetSafeHwnd() == msg->hwnd;
    if (ours) {
      Submit();
      return TRUE;
    }
  }
  return CResizeDialog::PreTranslateMessage(msg);
}

BOOL CConditionSetDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == IDC_CONDITION_APPLY && HIWORD(wParam) == BN_CLICKED) {
    Submit();
    return TRUE;
  }
  return CResizeDialog::OnCommand(wParam, lParam);
}

void CConditionSetDlg::OnSize(UINT type, int cx, int cy) {
  CResizeDialog::OnSize(type, cx, cy);
  if (type != SIZE_MINIMIZED && cx > 0 && cy > 0) Layout();
}

void CConditionSetDlg::Layout() {
  if (GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  client.DeflateRect(1, 1);
  CDC dc;
  if (!dc.CreateCompatibleDC(nullptr)) return;
  const int rowHeight = dc.GetTextExtent("9").cy + kConditionRowPad;
  auto labelWidth = [&](int id) {
    CWnd* label = GetDlgItem(id);
    return label != nullptr ? dc.GetTextExtent(label->GetWindowText()).cx + kConditionLabelSlack : 0;
  };
  // The symbol's row, then the conditions' rows: each label with its field, as many side by side as fit.
  int x = client.left;
  int y = client.top;
  auto place = [&](CWnd* wnd, int width) {
    if (wnd != nullptr) wnd->MoveWindow(x, y, width, rowHeight, TRUE);
    x += width + kConditionGap;
  };
  place(GetDlgItem(IDC_CONDITION_SYMBOL_LABEL), labelWidth(IDC_CONDITION_SYMBOL_LABEL));
  place(m_symbolEdit.get(), kConditionSymbolWidth);
  x = client.left;
  y += rowHeight + kConditionRowGap;
  const std::vector<Field>& fields = Fields();
  for (size_t i = 0; i < fields.size() && i < m_edits.size(); ++i) {
    const int label = labelWidth(IDC_CONDITION_FIRST_LABEL + static_cast<int>(i));
    // Label and box wrap as a pair, so a label is not left at the end of a row without its field.
    // The test on x keeps a pair wider than the bar from leaving an empty row above it.
    if (x > client.left && x + label + kConditionGap + kConditionEditWidth > client.right) {
      x = client.left;
      y += rowHeight + kConditionRowGap;
    }
    place(GetDlgItem(IDC_CONDITION_FIRST_LABEL + static_cast<int>(i)), label);
    place(m_edits[i].get(), kConditionEditWidth);
  }
  if (x > client.left && x + kConditionButtonGap + kConditionButtonWidth > client.right) {
    x = client.left;
    y += rowHeight + kConditionRowGap;
  } else {
    // place has already added kConditionGap after the last box; adding the difference makes the
    // whole distance kConditionButtonGap.
    x += kConditionButtonGap - kConditionGap;
  }
  place(m_apply.get(), kConditionButtonWidth);
}

void CConditionSetDlg::SetColors(COLORREF background, COLORREF text) {
  m_background = background;
  m_text = text;
  ApplyTextColours();
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CConditionSetDlg::ApplyTextColours() {
  // Walks the ids from the symbol's label through the last condition label, so the symbol label's
  // id must lie below IDC_CONDITION_FIRST_LABEL. Ids without a control, or with one that is no
  // CDlgControl, drop out at the cast.
  for (int id = IDC_CONDITION_SYMBOL_LABEL; id < IDC_CONDITION_FIRST_LABEL + static_cast<int>(kConditionInputs); ++id)
    if (auto* label = dynamic_cast<CDlgControl*>(GetDlgItem(id)))
      label->SetTextColors(m_text, m_background, m_text, m_background, TRUE);
}

void CConditionSetDlg::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  dc.FillSolidRect(client, m_background);
}

void CConditionSetDlg::Print(CDC* dc) {
  if (dc != nullptr && GetSafeHwnd() != nullptr)
    SendMessage(WM_PRINT, reinterpret_cast<WPARAM>(dc), kConditionPrintFlags);
}
