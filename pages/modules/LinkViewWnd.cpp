/*
 * Turns the page document's parameter text into a grid of links and prints that grid. LoadGroup
 * parses the text, keeps its type, name, target and suffix in members, and gives the grid each
 * sub-group's title as text and its id as key. OpenLink later joins those members with the id at
 * the clicked index, so its result depends on the last valid parameter loaded. PrintGrid and
 * PrintHeader are static and take the window and the grid as arguments, so they use none of that
 * state.
 */
#include "pages/modules/LinkViewWnd.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/LinkGridConstants.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/LinkViewConstants.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PrintDialog.h"

CLinkViewWnd::CLinkViewWnd() { SetLinkGrid(&m_grid, "VkLinkGridWnd"); }

// ---- The parameter and the links ---------------------------------------------------------------------------

CLinkViewWnd::Param CLinkViewWnd::ParseParam(const std::string& text) {
  // For example "3,AB?12,6;x" gives type 3, name "AB", target 12, columns 6 and suffix ";x". Each
  // early return hands back the untouched defaults with valid false.
  Param param;
  const size_t target = text.find(kLinkViewTargetMark);
  if (target == std::string::npos || target == 0) return param;
  if (target + 1 < text.size() && text[target + 1] == kLinkViewSuffixMark) return param;
  const size_t comma = text.find(kLinkViewFieldMark);
  // The first comma of the whole text has to stand before the target mark: in "3?12,6" it belongs
  // to the columns, so the text is refused.
  if (comma == std::string::npos || comma == 0 || comma > target) return param;
  param.valid = true;
  param.type = std::atoi(text.substr(0, comma).c_str());
  // Only the first comma splits type from name, so a name may hold commas itself: "3,A,B?1" gives
  // "A,B".
  param.name = text.substr(comma + 1, target - comma - 1);
  std::string rest = text.substr(target + 1);
  // The suffix is cut off before the columns are looked for, so that a comma inside it is not
  // taken for the column separator. It keeps its leading mark, and LinkText can append it as it
  // is.
  const size_t suffix = rest.find(kLinkViewSuffixMark);
  if (suffix != std::string::npos) {
    param.suffix = rest.substr(suffix);
    rest.erase(suffix);
  }
  const size_t columns = rest.find(kLinkViewFieldMark);
  param.target = std::atoi(rest.substr(0, columns).c_str());
  param.columns = columns == std::string::npos ? kLinkViewDefaultColumns : std::atoi(rest.substr(columns + 1).c_str());
  // A column count that is no number, or none at all, would leave the grid without cells: the default then.
  if (param.columns <= 0) param.columns = kLinkViewDefaultColumns;
  return param;
}

std::string CLinkViewWnd::LinkText(int type, const std::string& name, const std::string& id,
                                   const std::string& suffix) {
  // Type 1 with name "AB", id "C" and suffix ";x" gives "2,AB,C;x"; type 3 gives "3,AB,C;x".
  const int linkType = (type == kLinkViewKeptTypeA || type == kLinkViewKeptTypeB) ? type : type + 1;
  return StrFormat("%d,%s,%s", linkType, name.c_str(), id.c_str()) + suffix;
}

// tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 print as 2024/3/5. The date is not
// padded; the time's parts have two digits.
std::string CLinkViewWnd::PrintedTimeText(const std::tm& local) {
  // The hour on the 24-hour clock: on a twelve-hour dial without a marker 13:05 printed as 01:05.
  return StrFormat("%d/%d/%d %.2d:%.2d:%.2d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                   local.tm_min, local.tm_sec);
}

bool CLinkViewWnd::IsHiddenProduct(const std::string& listIds, const CInfoArray& products) {
  return std::any_of(products.begin(), products.end(), [&listIds](const CInfoEntry& row) {
    // The size test comes first because it guards both indexed reads after it; a shorter row never
    // hides a member.
    return row.size() > kLinkViewProductHiddenText &&
           std::atoi(row[kLinkViewProductHiddenText].c_str()) == kLinkViewProductHidden &&
           EqualsNoCase(row[kLinkViewProductIdText], listIds);
  });
}

bool CLinkViewWnd::GridHolds(const std::vector<std::string>& names) const {
  const int count = m_grid.GetItemCount();
  // The search below runs one way only: without this test the names {A} would match a grid holding
  // A and B.
  if (count != static_cast<int>(names.size())) return false;
  std::vector<std::string> held;
  for (int i = 0; i < count; ++i) {
    std::string text, key;
    m_grid.GetItem(i, text, key);
    held.push_back(text);
  }
  // Order is not compared, so the same titles in another order count as held.
  return std::all_of(names.begin(), names.end(),
                     [&held](const std::string& name) { return std::find(held.begin(), held.end(), name) != held.end(); });
}

void CLinkViewWnd::LoadGroup() {
  CkvDoc* document = GetDocument();
  // Without a document the text is empty and ParseParam refuses it. An invalid parameter leaves
  // the members and the grid's content as they were, with the loaded state and the default
  // columns.
  const Param param = ParseParam(document != nullptr ? document->GetParam() : std::string());
  int state = kLinkViewStateLoaded;
  int columns = kLinkViewDefaultColumns;
  if (param.valid) {
    m_type = param.type;
    m_name = param.name;
    m_target = param.target;
    m_suffix = param.suffix;
    columns = param.columns;
    // A null manager leaves the member list empty, and every later use of lists depends on there
    // being a member, so it is not called through null.
    CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
    // The group's members are its sub-groups: each one's name is its id, its title what the grid shows.
    std::vector<std::string> members =
        lists != nullptr ? lists->GetSubGroups(m_type, m_name) : std::vector<std::string>();
    if (m_type == kLinkViewProductGroupType) {
      // The product table is the service's: asked for once, when no window has asked for it yet.
      if (CStockKey().GetInfoArray(kInfoOptionProducts).empty()) CStockKey::AddInfoData(kInfoOptionProducts);
      // Read again after the request above. While the table is still empty no row matches and
      // every member stays.
      const CInfoArray products = CStockKey().GetInfoArray(kInfoOptionProducts);
      // A sub-group is looked up as "name,member". A member whose handle or list ids cannot be got
      // is kept.
      std::erase_if(members, [&](const std::string& member) {
        int handle = 0;
        std::string ids;
        return lists->GetGroupHandle(m_type, m_name + kLinkViewFieldMark + member, handle, 0) &&
               lists->GetGroupListIDs(handle, ids) && IsHiddenProduct(ids, products);
      });
    }
    // Built after the filter, so that titles[i] and members[i] describe the same member.
    std::vector<std::string> titles;
    for (const std::string& member : members) titles.push_back(lists->GetSubGroupTitle(m_type, m_name, member));
    if (!members.empty()) {
      // A reload that finds the same titles leaves the caption, texts and keys alone.
      if (!GridHolds(titles)) {
        // Texts and keys are cleared together and added in pairs, because GetItem reads both under
        // one index.
        m_grid.ClearTexts();
        m_grid.ClearKeys();
        m_grid.SetCaption(lists->GetGroupTitle(m_type, m_name));
        for (size_t i = 0; i < members.size(); ++i) {
          m_grid.AddText(titles[i]);
          m_grid.AddKey(members[i]);
        }
      }
    } else {
      // Reached as well when the filter above removed every member, or when there is no list
      // manager.
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLinkViewWnd::LoadGroup() group %d,%s has no members", m_type,
                m_name.c_str());
      m_grid.SetCaption(LoadString(IDS_LINK_GRID_CAPTION));
      m_grid.ClearTexts();
      m_grid.ClearKeys();
      state = kLinkViewStateMissing;
    }
  }
  m_state = state;
  m_grid.SetState(state);
  // Set on every path, even when the content was kept, since the parameter may name another column
  // count. The rows are counted and laid out only after that.
  m_grid.SetColumnCount(columns);
  m_grid.UpdateRowCount();
  m_grid.Relayout();
  ApplyFont();
  ApplyColors();
}

void CLinkViewWnd::OpenLink(int index) {
  std::string text, id;
  // An index the grid does not know, or an item with an empty id, opens nothing.
  if (!m_grid.GetItem(index, text, id) || id.empty()) return;
  IPaneMainFrame* main = GetPaneMainFrame(this);
  if (main == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CLinkViewWnd::OpenLink() no main frame for %s", id.c_str());
    return;
  }
  main->PostFunction(m_target, LinkText(m_type, m_name, id, m_suffix));
}

// ---- Colours and font --------------------------------------------------------------------------------------

void CLinkViewWnd::ApplyColors() { ApplyGridColors(this, m_grid); }

// ---- Messages ----------------------------------------------------------------------------------------------

LRESULT CLinkViewWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return TakeLinkPageNotice(message, wParam) ? 0 : CLinkGridModuleWnd::WindowProc(message, wParam, lParam);
}

// ---- Printing ----------------------------------------------------------------------------------------------

void CLinkViewWnd::PrintHeader(CWnd* owner, CKVLinkGridWnd& grid, CDC* dc, CPrintInfo* info) {
  CRect client;
  grid.GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // The header is drawn at twice the client size.
  const int oldMode = dc->SetMapMode(MM_ANISOTROPIC);
  // The extents take effect only in a scalable mapping mode, hence after SetMapMode. With the
  // viewport twice the window, one logical unit covers two device units.
  const CSize oldWindow = dc->SetWindowExt(client.Width(), client.Height());
  const CSize oldViewport = dc->SetViewportExt(client.Width() * 2, client.Height() * 2);
  CFontRef font;
  CFontMgr2::GetTextFontRef(0, &font);
  CFont* oldFont = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  CColorSet* colors = GetWndColorSet(owner);
  const COLORREF oldText = dc->SetTextColor(colors != nullptr ? colors->GetColor(kLinkViewColorPrintHeader) : 0);
  const COLORREF oldBack = dc->SetBkColor(RGB(255, 255, 255));
  // The device width is halved to get logical units: 2400 pixels give 1200 - 20 = 1180.
  const int right = dc->GetDeviceCaps(HORZRES) / 2 - kLinkViewPrintHeaderLeft;
  CRect line(kLinkViewPrintHeaderLeft, kLinkViewPrintHeaderTop, right, kLinkViewPrintHeaderTop + kLinkViewPrintHeaderLine);
  // Without a main frame that is a window the title is left out; the page number and time are
  // still drawn.
  if (CWnd* main = dynamic_cast<CWnd*>(GetPaneMainFrame(owner))) {
    CRect box = line;
    dc->DrawText(main->GetWindowText(), &box, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
  }
  CRect box = line;
  dc->DrawText(FormatResource(LoadString(IDS_LINK_VIEW_PRINT_PAGE),
                              {std::to_string(info->m_nCurPage), std::to_string(info->GetMaxPage())}),
               &box, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  line.OffsetRect(0, kLinkViewPrintHeaderLine);
  dc->DrawText(PrintedTimeText(local), &line, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
  dc->SetBkColor(oldBack);
  dc->SetTextColor(oldText);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
  // The extents go back before the mode: a fixed mode such as MM_TEXT ignores these calls.
  dc->SetViewportExt(oldViewport.cx, oldViewport.cy);
  dc->SetWindowExt(oldWindow.cx, oldWindow.cy);
  dc->SetMapMode(oldMode);
}

void CLinkViewWnd::PrintView(CDC* dc, int printRange, int /*orientation*/, CPrintInfo* info) {
  PrintGrid(this, m_grid, dc, printRange, info);
}

void CLinkViewWnd::PrintGrid(CWnd* owner, CKVLinkGridWnd& grid, CDC* dc, int printRange, CPrintInfo* info) {
  if (dc == nullptr) return;
  CRect client;
  grid.GetClientRect(&client);
  // An empty client area would also make the divisions below divide by zero.
  if (client.IsRectEmpty()) return;
  const int width = dc->GetDeviceCaps(HORZRES);
  const int height = dc->GetDeviceCaps(VERTRES);
  // The grid as large as the paper allows in whole steps, leaving room for the header.
  const bool tall = height / client.Height() < width / client.Width();
  // With paper of 4800 by 6800 and a client of 800 by 600 the quotients are 6 across and 11 down,
  // so the width decides: (4800 - 300) / 800 = 5. The lower bound of 1 holds when the paper is
  // smaller than the grid plus its spare room.
  const int scale = std::max(1, tall ? (height - kLinkViewPrintSpareHeight) / client.Height()
                                     : (width - kLinkViewPrintSpareWidth) / client.Width());
  CPoint offset(0, 0);
  // Only modes 1 and 2 centre the grid and lower it; in the example the left offset is (4800 - 800
  // * 5) / 2 = 400. Other modes print at the DC's origin.
  if (printRange >= kLinkViewPrintModeDropFirst && printRange <= kLinkViewPrintModeDropLast)
    offset = CPoint((width - client.Width() * scale) / 2, kLinkViewPrintDrop);
  // Drawn before the origin moves, so the grid's offset does not shift the header.
  if (info != nullptr) PrintHeader(owner, grid, dc, info);
  const CPoint origin = dc->GetViewportOrg();
  dc->SetViewportOrg(origin.x + offset.x, origin.y + offset.y);
  grid.Print(dc, scale);
  dc->SetViewportOrg(origin.x, origin.y);
}
