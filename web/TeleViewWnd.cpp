/*
 * Shows one numbered exchange page at a time, as characters in a grid or as HTML, and lets the
 * user choose it by number. A typed number travels as a posted message through WindowProc to
 * GoToPage, which checks it against the loaded directory, binds the symbol's key and picks the
 * mode. Reload lays the page out with ShowPage and passes its bytes through FillPage to the grid.
 * Market notifications enter at OnHQDataNotify, which updates the page, rebinds the symbol or
 * reloads the directory. UpdateBars must settle the bar flags and scroll offsets before
 * LayoutControls reads them.
 */
#include "web/TeleViewWnd.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "controls/ControlCreate.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/ParamParser.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/CodePage.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kGridInset = 4;
constexpr int kEntryGap = 4;
constexpr int kLabelGap = 6;
constexpr int kTopRoom = 8;
// Two insets of kGridInset, one on each side of the grid; change them together or the centred page
// shifts sideways.
constexpr int kExtraWidth = 8;
// The kTopRoom of 8 above the grid plus 4 below it.
constexpr int kExtraHeight = 12;
constexpr int kPageDigits = 4;
constexpr int kGroupNotifyExchange = 0;  // the 16-bit exchange id at the start of a group notification

std::string RecordText(const char* field, size_t size) { return TeleGroup::FieldText(field, size); }

constexpr WPARAM kTeleNotifySymbolTable = 1;
constexpr WPARAM kTeleNotifySymbolChange = 2;
constexpr WPARAM kTeleNotifyInfoData = 11;

// Whether a symbol-change payload (up to HQ_CHANGE_MAX_SYMBOLS ids of HQ_ID_FIELD bytes from byte 4) names the id.
bool NamesSymbol(const char* payload, const std::string& id) {
  constexpr int kFirstId = 4;
  // Every slot is compared, since an empty slot does not end the list. An id that fills its slot
  // has no closing zero, so strnlen bounds the read at HQ_ID_FIELD.
  for (int i = 0; i < HQ_CHANGE_MAX_SYMBOLS; ++i) {
    const char* field = payload + kFirstId + i * HQ_ID_FIELD;
    if (std::string(field, strnlen(field, HQ_ID_FIELD)) == id) return true;
  }
  return false;
}

// "--" counts as 0, and atoi also gives 0 for text that does not start with a number. BindData
// reads 0 as "not given".
int AttrNumber(const std::string& text, const char* tag) {
  const std::string value = CStockKey::ParseExtAttr(text, tag);
  return value == "--" ? 0 : std::atoi(value.c_str());
}

}  // namespace

std::string TeleGroup::FieldText(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

bool TeleGroup::FindSymbol(const std::string& symbol) const {
  for (int i = 0; i < symbolCount; ++i)
    if (RecordText(symbols[static_cast<size_t>(i)].id, sizeof symbols[0].id) == symbol) return true;
  return std::any_of(children.begin(), children.end(),
                     [&](const std::unique_ptr<TeleGroup>& child) { return child->FindSymbol(symbol); });
}

void CTelePageEdit::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (ch == VK_RETURN && GetParent() != nullptr) {
    // Posted, not sent: the key handler returns before GoToPage runs, which may open a message
    // box. Enter itself does not reach the edit control.
    GetParent()->PostMessage(kMsgPageEntered, 0, 0);
    return;
  }
  CEdit::OnKeyDown(ch, repeat, flags);
}

// The start value has no suffix, while GoToPage stores "9999.HK", so the first typed 9999 does not
// count as the current page.
CTeleViewWnd::CTeleViewWnd() { m_pageSymbol = kDefaultPage; }

CTeleViewWnd::~CTeleViewWnd() = default;

// ---- the page directory ----------------------------------------------------------------------------------------

void CTeleViewWnd::FreeGroups() {
  // The groups go first because their record pointers lead into the array that m_topRecords owns.
  m_groups.clear();
  m_topRecords.reset();
}

BOOL CTeleViewWnd::LoadGroups() {
  FreeGroups();
  HQSubGroup* top = nullptr;
  int topCount = 0;
  if (!HQGetSubGroup(m_exchangeId, std::string(), &top, &topCount)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTeleViewWnd::LoadGroups: no groups of exchange %d", m_exchangeId);
    return FALSE;
  }
  // Ownership is taken straight after the call, so that each early return below still frees the
  // array.
  m_topRecords.reset(top);
  for (int i = 0; i < topCount; ++i) {
    auto group = std::make_unique<TeleGroup>();
    // Points into the array and does not copy it; m_topRecords has to live as long as the groups
    // do.
    group->record = &top[i];
    // A top group without sub-groups stays in the directory with no children. Symbols are fetched
    // for sub-groups alone, so such a group can never make a typed page valid.
    if (top[i].hasSubGroups != 0) {
      const std::string name = RecordText(top[i].name, sizeof top[i].name);
      HQSubGroup* subs = nullptr;
      int subCount = 0;
      if (!HQGetSubGroup(top[i].exchange, name, &subs, &subCount)) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTeleViewWnd::LoadGroups: no sub-groups of a group");
        return FALSE;
      }
      group->subRecords.reset(subs);
      for (int k = 0; k < subCount; ++k) {
        auto child = std::make_unique<TeleGroup>();
        child->record = &subs[k];
        SymbolInfo* symbols = nullptr;
        int count = 0;
        if (!HQGetGroupSymbol(subs[k].exchange, RecordText(subs[k].name, sizeof subs[k].name), &symbols, &count, 1)) {
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTeleViewWnd::LoadGroups: no symbols of a sub-group");
          return FALSE;
        }
        child->symbols.reset(symbols);
        child->symbolCount = count;
        group->children.push_back(std::move(child));
      }
    }
    // A group is added once all its sub-groups have loaded; a failure above drops the unfinished
    // group with everything it had read.
    m_groups.push_back(std::move(group));
  }
  return TRUE;
}

// ---- typed pages -----------------------------------------------------------------------------------------------

BOOL CTeleViewWnd::ValidatePage(std::string& text) const {
  // The suffix is optional and its case is ignored: "12.hk" becomes "HK" for the comparison, loses
  // its ending and is rebuilt as "0012.HK". The text may already be changed when the answer is
  // FALSE, so callers pass a copy.
  const size_t dot = text.rfind('.');
  if (dot != std::string::npos) {
    std::string suffix = text.substr(dot + 1);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(), [](unsigned char c) { return std::toupper(c); });
    if (suffix != m_exchangeSuffix) return FALSE;
    text.erase(dot);
  }
  // The length test also protects the subtraction in the padding below, which would wrap around
  // for more than four digits.
  if (text.size() > static_cast<size_t>(kPageDigits) ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
    return FALSE;
  text.insert(0, static_cast<size_t>(kPageDigits) - text.size(), '0');
  const bool defaultPage = text == kDefaultPage;
  text += "." + m_exchangeSuffix;
  // The default page is accepted before the search, so it works even when the directory is empty.
  if (defaultPage) return TRUE;
  return std::any_of(m_groups.begin(), m_groups.end(),
                     [&](const std::unique_ptr<TeleGroup>& group) { return group->FindSymbol(text); })
             ? TRUE
             : FALSE;
}

void CTeleViewWnd::GoToPage(const std::string& typed) {
  const bool defaultPage = typed == kDefaultPage;
  std::string symbol = typed;
  if (!ValidatePage(symbol)) {
    kvShowMessageStr(GetSafeHwnd(), LoadString(kStrInvalidPage), MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  // Compares the normalised form, so "5" and "0005.HK" are the same page.
  if (symbol == m_pageSymbol) return;
  m_pageSymbol = symbol;
  UnbindData();
  // The prefix test catches the default page typed with its suffix, "9999.HK". This page is not
  // bound here and is always shown in the grid.
  if (defaultPage || symbol.rfind(kDefaultPage, 0) == 0) {
    m_textMode = TRUE;
  } else if (BindData()) {
    // Read after BindData, which fills m_attr: a kind other than 0 selects the grid, 0 selects
    // HTML. When binding fails, the mode stays as it was.
    m_textMode = m_attr.kind != 0 ? TRUE : FALSE;
  }
  InitialUpdate();
}

// ---- content ---------------------------------------------------------------------------------------------------

int CTeleViewWnd::OnCreate(LPCREATESTRUCT createStruct) {
  // The result is ignored on purpose of control flow: a directory that fails to load does not stop
  // the window from being created.
  LoadGroups();
  if (CFixViewWnd::OnCreate(createStruct) == -1) return -1;
  // Without a bound key the HTML control gets the default text; a failure here cancels the
  // creation.
  if (m_key == nullptr && (!SetHtml(DefaultText()) || !ApplyStyle())) return -1;
  return 0;
}

BOOL CTeleViewWnd::CreateHtmlCtrl() {
  m_grid = std::make_unique<CTextWnd>();
  if (!m_grid->Create(std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kGridId) ||
      !m_grid->SetTextFont(LoadString(kStrFontFace)) || !m_grid->SetGridSize(kGridRows, kGridColumns)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTeleViewWnd: the text grid cannot be created");
    return FALSE;
  }
  if (!CFixViewWnd::CreateHtmlCtrl()) return FALSE;
  const std::string label = LoadString(kStrLabel);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const CSize size = dc.GetTextExtent(label);
  // Counts Big5 bytes, so a double-byte character counts as two widths. A label 48 pixels wide and
  // 8 bytes long gives 6 per byte, and the edit box becomes 10 * 6 = 60 pixels wide. The max calls
  // keep an empty label from causing a division by zero or a zero size.
  const size_t chars = std::max<size_t>(1, CodePageByteLength(label, CodePage::Big5));
  m_labelCharWidth = std::max(1, static_cast<int>(size.cx / static_cast<int>(chars)));
  m_labelHeight = std::max(1, static_cast<int>(size.cy));
  m_label = std::make_unique<CStatic>();
  m_edit = std::make_unique<CTelePageEdit>();
  m_hBar = std::make_unique<CFlatScrollbar>();
  m_vBar = std::make_unique<CFlatScrollbar>();
  if (!CreateDlgControl(*m_label, this, kLabelId, label, CRect(0, 0, size.cx, size.cy), WS_CHILD | WS_VISIBLE) ||
      !CreateDlgControl(*m_edit, this, kEditId, std::string(),
                        CRect(0, 0, kEditWidthInLabelChars * m_labelCharWidth, m_labelHeight + 6),
                        WS_CHILD | WS_VISIBLE | WS_TABSTOP) ||
      !m_hBar->Create(WS_CHILD, CRect(0, 0, 0, 0), this, kHScrollId) ||
      !m_vBar->Create(WS_CHILD, CRect(0, 0, 0, 0), this, kVScrollId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTeleViewWnd: the page entry cannot be created");
    return FALSE;
  }
  m_hBar->SetHorizontal(TRUE);
  m_edit->SetLimitText(kEditChars);
  ApplyStyle();
  // Needs both the sized grid and m_labelHeight, so it comes last.
  CalcContentSize();
  return TRUE;
}

void CTeleViewWnd::ReleaseHtmlCtrl() {
  CFixViewWnd::ReleaseHtmlCtrl();
  // Creation may have stopped halfway, so each control is tested for an object and for a window
  // before it is destroyed.
  for (CWnd* w : std::initializer_list<CWnd*>{m_grid.get(), m_label.get(), m_edit.get(), m_hBar.get(), m_vBar.get()})
    if (w != nullptr && w->GetSafeHwnd() != nullptr) w->DestroyWindow();
  // A null m_grid is what the drawing and layout methods test, so late calls after the release do
  // nothing.
  m_grid.reset();
  FreeGroups();
}

BOOL CTeleViewWnd::ApplyStyle() {
  // The label test covers calls that come before the page entry has been created.
  if (CColorSet* colors = GetWndColorSet(this); colors != nullptr && m_label != nullptr) {
    const COLORREF text = colors->GetColor(kColorText);
    const COLORREF back = colors->GetColor(kColorBack);
    m_label->SetTextColors(text, back, text, back, FALSE);
    const int style = colors->GetActiveStyle();
    for (CFlatScrollbar* bar : {m_hBar.get(), m_vBar.get()})
      if (bar != nullptr && style >= 0) bar->SetColorStyle(style);
  }
  if (m_textMode) {
    Invalidate();
    return TRUE;
  }
  return CFixViewWnd::ApplyStyle();
}

BOOL CTeleViewWnd::BindData() {
  // Clears the old page first, so every failure below leaves the page numbers at zero.
  UnbindData();
  if (m_pageSymbol.empty() || g_pStockMgr == nullptr) return FALSE;
  CStockKey* made = nullptr;
  if (!g_pStockMgr->CreateStockKey(m_pageSymbol, &made, 1) || made == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTeleViewWnd::BindData: no key for %s", m_pageSymbol.c_str());
    return FALSE;
  }
  std::unique_ptr<CStockKey> key(made);
  std::string attr;
  key->GetExtendAttr(kHqExtAttrFixPage, attr);
  const int pageId = AttrNumber(attr, "V1");
  // A page number of 0 or less means the symbol has no page. The key is still local here and is
  // freed on return.
  if (attr.empty() || pageId <= 0) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTeleViewWnd::BindData: %s names no page", m_pageSymbol.c_str());
    return FALSE;
  }
  m_key = std::move(key);
  m_pageId = pageId;
  m_infoId = AttrNumber(attr, "V2");
  m_columns = AttrNumber(attr, "V3");
  m_rows = AttrNumber(attr, "V4");
  if (m_infoId > 0) CStockKey::AddInfoData(m_infoId);
  // A refusal is only logged: the key stays bound and the method still returns TRUE.
  if (!m_key->AddFixPage(m_pageId))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTeleViewWnd::BindData: page %d of %s is not served", m_pageId,
              m_pageSymbol.c_str());
  m_key->GetFixPageAttr(m_pageId, m_attr);
  return TRUE;
}

void CTeleViewWnd::UnbindData() {
  CFixViewWnd::UnbindData();
  // Zero rows and columns make ShowPage reset the grid's rows and not resize it, and a zero
  // m_infoId switches off the reaction to information notifications.
  m_pageId = m_infoId = m_columns = m_rows = 0;
  m_attr = CStockKey::FixPageAttr();
}

BOOL CTeleViewWnd::Reload() {
  // Has to run before FillPage, because WritePageText splits the bytes by the grid's current row
  // and column counts.
  ShowPage();
  if (m_key == nullptr) BindData();
  const std::string bytes = ReadWholePage();
  if (!bytes.empty()) FillPage(bytes, static_cast<int>(bytes.size()), 0);
  // With no key there are no page bytes to show, so the grid lists the directory.
  if (m_textMode && m_key == nullptr) FillDirectoryPage();
  Invalidate();
  return TRUE;
}

void CTeleViewWnd::ShowTextMode() {
  m_grid->ShowWindow(m_textMode ? SW_SHOW : SW_HIDE);
  if (CKVHtmlCtrl* html = GetHtmlCtrl()) html->ShowWindow(m_textMode ? SW_HIDE : SW_SHOW);
}

BOOL CTeleViewWnd::ShowPage() {
  if (m_grid == nullptr || GetHtmlCtrl() == nullptr) return FALSE;
  ShowTextMode();
  // A shown flag also proves that the bar exists, since UpdateBars sets the flags after testing
  // both bars.
  if (m_hBarShown) m_hBar->SetScrollPos(0);
  if (m_vBarShown) m_vBar->SetScrollPos(0);
  m_scrollX = m_scrollY = 0;
  if (!m_textMode) {
    const BOOL shown = CFixViewWnd::ShowPage();
    LayoutControls();
    return shown;
  }
  if (m_rows > 0 && m_columns > 0) m_grid->SetGridSize(m_rows, m_columns);
  else m_grid->ResetRows();
  // The order matters: the grid's new size gives the content size, which decides the bars, which
  // decide the room left for the layout.
  CalcContentSize();
  CRect client;
  GetClientRect(&client);
  UpdateBars(client.Width(), client.Height());
  LayoutControls();
  return TRUE;
}

BOOL CTeleViewWnd::FillPage(const std::string& bytes, int length, int /*flag*/) {
  if (!m_textMode) return length > 0 && SetHtml(PageTextHtml(bytes.substr(0, static_cast<size_t>(length)), m_columns));
  // The smaller of the two lengths keeps the write inside the string when the caller's length is
  // too large.
  return WritePageText(0, bytes.data(), std::min(length, static_cast<int>(bytes.size())));
}

BOOL CTeleViewWnd::WritePageText(int position, const char* bytes, int length) {
  if (bytes == nullptr || length <= 0 || m_grid == nullptr || m_grid->GetColumnCount() <= 0 || position < 0)
    return FALSE;
  // A run may cross row ends. With 80 columns, 20 bytes from position 150 become two pieces: 10
  // bytes that finish the second row and 10 that start the third.
  for (const CTextWnd::RunPiece& piece :
       CTextWnd::SplitPageRun(position, length, m_grid->GetRowCount(), m_grid->GetColumnCount()))
    m_grid->SetText(piece.row, piece.column, std::string_view(bytes + piece.offset, static_cast<size_t>(piece.count)),
                    TRUE);
  return TRUE;
}

BOOL CTeleViewWnd::OnDataNotify(int type, const void* payload) {
  if (payload == nullptr || m_key == nullptr) return FALSE;
  // The key must take in the notification before it is asked whether this page changed.
  if (m_key->OnHQSDataNotify(type, payload) == 0 || !m_key->IsFixPageUpdated(m_pageId)) return FALSE;
  if (!m_textMode) {
    const std::string page = ReadWholePage();
    // The HTML view has no update by field, so the whole page is read and converted again.
    return !page.empty() && FillPage(page, static_cast<int>(page.size()), 0);
  }
  const char* text = static_cast<const char*>(payload) + kHqsFixPageFieldsOffset;
  // The position and length pairs may run to the end of the payload without a zero, so the scan
  // stops at HQ_NOTIFY_SIZE.
  const std::string fields(text, strnlen(text, HQ_NOTIFY_SIZE - kHqsFixPageFieldsOffset));
  if (!fields.empty()) {
    int position = 0, length = 0;
    CParamParser parser(fields);
    while (parser.Next(position, length)) {
      std::string bytes;
      // The key reads no further than the page's length: a pair reaching past it is cut there.
      if (m_key->ReadFixPageField(m_pageId, position, length, bytes) > 0)
        WritePageText(position, bytes.data(), static_cast<int>(bytes.size()));
    }
    return TRUE;
  }
  // A notification that lists no fields means that the whole page is read again.
  const std::string bytes = ReadWholePage();
  if (!bytes.empty()) FillPage(bytes, static_cast<int>(bytes.size()), 0);
  return TRUE;
}

void CTeleViewWnd::FillDirectoryPage() {
  if (m_grid == nullptr) return;
  m_grid->ResetRows();
  int row = 0;
  auto line = [&](const std::string& utf8) {
    // Lines beyond the last grid row are dropped without notice.
    if (row < m_grid->GetRowCount()) m_grid->SetText(row++, 1, FromUtf8(utf8, CodePage::Big5), FALSE);
  };
  for (const auto& group : m_groups) {
    line(ToUtf8(RecordText(group->record->name, sizeof group->record->name), CodePage::Big5));
    for (const auto& child : group->children) {
      std::string text = "  " + ToUtf8(RecordText(child->record->name, sizeof child->record->name), CodePage::Big5) + ":";
      for (int i = 0; i < child->symbolCount; ++i) {
        const std::string id = RecordText(child->symbols[static_cast<size_t>(i)].id, sizeof child->symbols[0].id);
        // Cuts the suffix: "0005.HK" is listed as "0005". An id without a dot is kept whole, as
        // find then returns npos.
        text += " " + id.substr(0, id.find('.'));
      }
      line(text);
    }
  }
  m_grid->Invalidate(FALSE);
}

void CTeleViewWnd::Paint(CDC* dc) {
  if (m_grid == nullptr || !m_textMode) return;
  CColorSet* colors = GetWndColorSet(this);
  if (colors == nullptr) return;
  const COLORREF frame = colors->GetColor(kColorFrame);
  CRect rect = GetGridRect();
  // Two one-pixel frames, one around the other, just outside the grid. They fit into the 4 pixels
  // of kGridInset.
  for (int i = 0; i < 2; ++i) {
    rect.InflateRect(1, 1);
    dc->Draw3dRect(rect, frame, frame);
  }
}

// ---- layout and scrolling --------------------------------------------------------------------------------------

CRect CTeleViewWnd::GetGridRect() const {
  if (m_grid == nullptr) return CRect();
  CRect rect;
  m_grid->GetWindowRect(&rect);
  ScreenToClient(GetSafeHwnd(), &rect);
  return rect;
}

void CTeleViewWnd::CalcContentSize() {
  if (m_grid == nullptr) return;
  CRect grid;
  m_grid->GetClientRect(&grid);
  m_contentWidth = grid.Width() + kExtraWidth;
  m_contentHeight = grid.Height() + m_labelHeight + kExtraHeight;
}

void CTeleViewWnd::LayoutControls() {
  if (m_grid == nullptr || m_edit == nullptr || m_label == nullptr) return;
  CRect client;
  GetClientRect(&client);
  CRect grid;
  m_grid->GetClientRect(&grid);
  const int cw = client.Width() - (m_vBarShown ? kBarSize : 0);
  const int ch = client.Height() - (m_hBarShown ? kBarSize : 0);
  // A page smaller than the window is centred, a larger one starts at the inset. A grid 400 wide
  // has a content width of 408; in a client 500 wide, left is 92 / 2 + 4 = 50, which leaves 50 on
  // the right too.
  const int left = (cw > m_contentWidth ? (cw - m_contentWidth) / 2 + kGridInset : kGridInset) - m_scrollX;
  const int top =
      (ch > m_contentHeight ? m_labelHeight + kTopRoom + (ch - m_contentHeight) / 2 : m_labelHeight + kTopRoom) -
      m_scrollY;
  m_grid->MoveWindow(left, top, grid.Width(), grid.Height());
  // The HTML control takes the grid's rectangle, so the grid's size governs the layout even while
  // it is hidden.
  if (CKVHtmlCtrl* html = GetHtmlCtrl(); html != nullptr && !m_textMode) html->MoveWindow(left, top, grid.Width(), grid.Height());
  CRect edit;
  m_edit->GetClientRect(&edit);
  // The edit box ends flush with the grid's right edge, just above it, and the label stands to its
  // left.
  const int editLeft = left + grid.Width() - edit.Width();
  const int editTop = top - kEntryGap - edit.Height();
  m_edit->MoveWindow(editLeft, editTop, edit.Width(), edit.Height());
  CRect label;
  m_label->GetClientRect(&label);
  m_label->MoveWindow(editLeft - kLabelGap - label.Width(), editTop, label.Width(), label.Height());
  Invalidate();
}

void CTeleViewWnd::UpdateBars(int cx, int cy) {
  if (m_hBar == nullptr || m_vBar == nullptr) return;
  // With content of 408 by 328 in a client of 400 by 335, only the width is too small at first.
  // The horizontal bar leaves 335 - 16 = 319 rows, less than 328, so the vertical bar is needed as
  // well.
  bool needH = cx < m_contentWidth;
  bool needV = cy < m_contentHeight;
  // The room one bar takes can make the content stop fitting the other way.
  if (needH && !needV) needV = cy - kBarSize < m_contentHeight;
  if (needV && !needH) needH = cx - kBarSize < m_contentWidth;
  const int pageX = cx - (needV ? kBarSize : 0);
  const int pageY = cy - (needH ? kBarSize : 0);
  auto place = [&](CFlatScrollbar* bar, bool needed, int content, int page, int& offset, const CRect& rect) {
    bar->ShowWindow(needed ? SW_SHOW : SW_HIDE);
    bar->EnableWindow(needed ? TRUE : FALSE);
    bar->SetScrollRange(0, content, FALSE);
    bar->SetPageSize(std::max(page, 0), FALSE);
    // A larger window lowers the limit, so an old offset is pulled back into range; without a bar
    // it returns to 0.
    offset = needed ? std::clamp(offset, 0, std::max(0, content - page)) : 0;
    bar->SetScrollPos(offset);
    if (needed) bar->MoveWindow(rect);
  };
  // Each bar stops where the other begins, so they do not overlap in the corner.
  place(m_hBar.get(), needH, m_contentWidth, pageX, m_scrollX, CRect(0, cy - kBarSize, pageX, cy));
  place(m_vBar.get(), needV, m_contentHeight, pageY, m_scrollY, CRect(cx - kBarSize, 0, cx, pageY));
  m_hBarShown = needH ? TRUE : FALSE;
  m_vBarShown = needV ? TRUE : FALSE;
}

void CTeleViewWnd::OnSize(UINT type, int cx, int cy) {
  // A minimised or tiny window keeps its last layout and scroll offsets.
  if (type == SIZE_MINIMIZED || cx < 5 || cy < 5) return;
  CTextViewWnd::OnSize(type, cx, cy);
  UpdateBars(cx, cy);
  LayoutControls();
}

void CTeleViewWnd::OnScroll(BOOL vertical, UINT code, int position) {
  CRect client;
  GetClientRect(&client);
  const int content = vertical ? m_contentHeight : m_contentWidth;
  // The room left beside the other bar, as in UpdateBars. A content width of 408 in a client of
  // 400 with a vertical bar gives a page of 384 and a limit of 24, which is four line steps of 6.
  const int page = vertical ? client.Height() - (m_hBarShown ? kBarSize : 0) : client.Width() - (m_vBarShown ? kBarSize : 0);
  // The scroll limit less one: the furthest the content moves.
  const int last = std::max(0, content - page);
  int& offset = vertical ? m_scrollY : m_scrollX;
  int next = offset;
  switch (code) {
    // The Windows codes for left and right have the same values as those for up and down, so these
    // cases serve both bars.
    case SB_LINEUP: next -= kLineStep; break;
    case SB_LINEDOWN: next += kLineStep; break;
    case SB_PAGEUP: next -= content; break;
    case SB_PAGEDOWN: next += content; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = position; break;
    case SB_TOP: next = 0; break;
    case SB_BOTTOM: next = last; break;
    default: return;
  }
  next = std::clamp(next, 0, last);
  // At either end nothing moves, so the layout and its repaint are skipped.
  if (next == offset) return;
  offset = next;
  GetScrollBar(vertical)->SetScrollPos(offset);
  LayoutControls();
}

// ---- input -----------------------------------------------------------------------------------------------------

void CTeleViewWnd::FocusPageEdit() {
  if (m_edit != nullptr && GetFocusWnd() != m_edit.get()) m_edit->SetFocus();
}

void CTeleViewWnd::OnSetFocus(CWnd* oldWnd) {
  CFixViewWnd::OnSetFocus(oldWnd);
  // The view passes the focus on, so that typing goes to the page box.
  FocusPageEdit();
}

void CTeleViewWnd::OnChar(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  // A character typed into the view goes on in the page box.
  FocusPageEdit();
  // Limited to printable ASCII; control characters such as Enter and Backspace are not added. The
  // character goes to the end of the text.
  if (m_edit != nullptr && ch >= ' ' && ch < 0x7F) m_edit->TypeText(m_edit->GetText() + static_cast<char>(ch));
}

BOOL CTeleViewWnd::PreTranslateMessage(MSG* msg) { return CWnd::PreTranslateMessage(msg); }

LRESULT CTeleViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case CTelePageEdit::kMsgPageEntered: {
      const std::string text = m_edit != nullptr ? TrimWhitespace(m_edit->GetText()) : std::string();
      if (!text.empty()) GoToPage(text);
      return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      // The high word holds a position for the two thumb codes alone; OnScroll ignores it for the
      // others.
      OnScroll(message == WM_VSCROLL ? TRUE : FALSE, LOWORD(wParam), static_cast<short>(HIWORD(wParam)));
      return 0;
    default:
      return CFixViewWnd::WindowProc(message, wParam, lParam);
  }
}

void CTeleViewWnd::OnHQDataNotify(WPARAM type, LPARAM payload) {
  if (type == static_cast<WPARAM>(HQ_NOTIFY_GROUP) && payload != 0) {
    std::int16_t exchange = 0;
    // Copied byte by byte, as the payload need not be aligned for a 16-bit read.
    std::memcpy(&exchange, reinterpret_cast<const char*>(payload) + kGroupNotifyExchange, sizeof exchange);
    if (exchange == m_exchangeId) LoadGroups();
    return;
  }
  const void* data = reinterpret_cast<const void*>(payload);
  if (type == static_cast<WPARAM>(kHqsFixPage)) {
    OnDataNotify(static_cast<int>(type), data);
    return;
  }
  // The types below need a bound key and a payload; OnDataNotify above tests both itself.
  if (m_key == nullptr || data == nullptr) return;
  if ((type == kTeleNotifySymbolTable && m_key->OnHQSDataNotify(static_cast<int>(type), data) != 0) ||
      (type == kTeleNotifySymbolChange && NamesSymbol(static_cast<const char*>(data), m_key->GetSymbolID()))) {
    // The symbol's table changed: the page may have moved.
    UnbindData();
    // Bound again before Reload, so that ShowPage sizes the grid from the new page's rows and
    // columns.
    BindData();
    Reload();
  } else if (type == kTeleNotifyInfoData && m_infoId > 0 && *static_cast<const int*>(data) == m_infoId) {
    Reload();
  }
}
