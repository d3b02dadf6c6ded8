// The K-chart pane's menus: the context menu (frequencies, main chart types, overlays, sub-chart indicators, the
// chart commands and the chart styles), the frequency pop-up of the second button, and the menus over the
// chart's symbol and compare titles.
#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <string>

#include "controls/KVSymbolEditToolBar.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/IndicatorCatalog.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartStyleStore.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

// Builds the pane's pop-up menus, shows them and hands the chosen command id on. BuildKChartMenu
// makes the common base; the frequency menu is a copy of its first pop-up, and the context menu
// completes it according to the spot that was clicked. Several steps find entries by position, so
// the order in which the base is filled is part of the contract. A choice is offered to
// RouteCommand first and to OnPopupCommand if that declines, except for a menu at a button, which
// sends WM_COMMAND.
inline constexpr const char* kTextMenuFreq = "週期";
inline constexpr const char* kTextMenuMainType = "主圖類型";
inline constexpr const char* kTextMenuOverlay = "主圖指標";
inline constexpr const char* kTextMenuStyles = "技術分析設定";
// Indexed by command id minus kCmdMainTypeFirst, so the order must follow the ids and there must
// be a text for each id up to kCmdMainTypeLast.
inline constexpr const char* kTextMainTypes[] = {"美國線", "K 線", "收盤線", "OX 圖", "對比圖", "新三價線", "無主圖"};
// Indexed in the same way from kCmdOverlayFirst; its 17 texts must cover the whole overlay id
// range.
inline constexpr const char* kTextOverlays[] = {"MA1", "MA2", "MA3", "MA4", "MA5", "MA6", "MA7", "MA8",
                                                "鱷魚線", "MA 通道", "布林通道", "SAR", "CDP", "一目均衡表",
                                                "價量分布", "ZigZag", "控盤成本"};
// One indicator pop-up: its title and an inclusive range of indicator ids. The range may have
// gaps, as ids without a command are skipped when the menu is filled.
struct KMenuGroup {
  const char* text;
  int firstId;
  int lastId;
};
// Five groups follow the three pop-ups at positions 0 to 2, so they take positions 3 to 7. Adding
// or removing a group means changing kMenuIndicatorLast and shifts the styles pop-up.
inline constexpr KMenuGroup kIndicatorGroups[] = {
    {"籌碼指標", 1, 54}, {"市場寬度", 101, 107}, {"選擇權", 201, 237}, {"擺盪指標", 1001, 1033}, {"量能指標", 2001, 2018}};
struct KMenuCommand {
  UINT id;
  const char* text;
};
inline constexpr KMenuCommand kChartCommands[] = {
    {kcmd::kCmdHighLow, "最高最低價"},          {kcmd::kCmdInspectorTool, "查價"},
    {kcmd::kCmdIndexSetting, "指標設定"},       {kcmd::kCmdIndexParamSetting, "指標參數"},
    {kcmd::kCmdAddSubChart, "新增副圖"},        {kcmd::kCmdRemoveChart, "移除圖形"},
    {kcmd::kCmdExport, "匯出至試算表"},         {ID_PANE_SETTINGS, "設定"}};
inline constexpr KMenuCommand kStyleCommands[] = {
    {kcmd::kCmdStyleSelect, "選擇設定"}, {kcmd::kCmdStyleAdd, "新增設定"}, {kcmd::kCmdStyleManage, "管理設定"}};
// Positions of the context menu: the indicator pop-ups and the overlay pop-up.
inline constexpr int kMenuOverlayPosition = 2;
inline constexpr int kMenuIndicatorFirst = 3;
inline constexpr int kMenuIndicatorLast = 7;
// TPM_RETURNCMD makes TrackPopupMenu return the chosen id, or 0 when the menu is dismissed,
// instead of sending a command message.
inline constexpr UINT kTrackFlags = TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON;

// An indicator without a name string, or with an empty one, shows its number, so an entry is never
// blank.
std::string KMenuIndicatorText(int id) {
  const TAIndicatorInfo info = GetIndicatorInfo(id);
  std::string text = info.nameId != 0 ? LoadString(info.nameId) : std::string();
  return text.empty() ? std::to_string(id) : text;
}

// Every "&" doubled, so a style's name shows as it is rather than as a mnemonic.
std::string KMenuEscape(const std::string& name) {
  // For example, "A&B" becomes "A&&B", which the menu draws as "A&B".
  std::string text;
  for (char c : name) {
    text += c;
    if (c == '&') text += '&';
  }
  return text;
}

// The four-iterator form of std::equal is false for different lengths, so a prefix does not match.
// The cast is needed because tolower is undefined for negative char values, which bytes of
// multi-byte text can have.
bool KMenuSameNoCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// For these main chart types, the context menu greys the export command and the overlay pop-up.
bool KMenuIsOtherType(int type) {
  return std::find(std::begin(kcmd::kOtherWindowTypes), std::end(kcmd::kOtherWindowTypes), type) !=
         std::end(kcmd::kOtherWindowTypes);
}

// The caller owns the result until it moves it into a parent with AppendPopup.
std::unique_ptr<CMenu> KMenuPopup() {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  return menu;
}

// Offers the full range of frequencies; BuildKChartMenu takes out those that do not apply.
std::unique_ptr<CMenu> KMenuFrequencies() {
  auto menu = KMenuPopup();
  for (UINT id = kcmd::kCmdFreqFirst; id <= kcmd::kCmdFreqLast; ++id)
    menu->AppendMenu(MF_STRING, id, CFrequencyUtility::GetDlgString(CFrequencyUtility::SwitchFrequencyType(id)));
  return menu;
}

}  // namespace

// Returns null without chart settings. The top level is fixed: frequencies at 0, main types at 1,
// overlays at 2, indicators at 3 to 7, a separator at 8, the eight chart commands at 9 to 16 and
// the styles at 17. A new top-level entry moves those after it, and other code looks them up by
// position.
std::unique_ptr<CMenu> CKChartPaneWnd::BuildKChartMenu() {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return nullptr;
  auto menu = KMenuPopup();
  menu->AppendPopup(KMenuFrequencies(), kTextMenuFreq);
  auto types = KMenuPopup();
  for (UINT id = kcmd::kCmdMainTypeFirst; id <= kcmd::kCmdMainTypeLast; ++id)
    types->AppendMenu(MF_STRING, id, kTextMainTypes[id - kcmd::kCmdMainTypeFirst]);
  menu->AppendPopup(std::move(types), kTextMenuMainType);
  auto overlays = KMenuPopup();
  for (UINT id = kcmd::kCmdOverlayFirst; id <= kcmd::kCmdOverlayLast; ++id)
    overlays->AppendMenu(MF_STRING, id, kTextOverlays[id - kcmd::kCmdOverlayFirst]);
  menu->AppendPopup(std::move(overlays), kTextMenuOverlay);
  for (const KMenuGroup& group : kIndicatorGroups) {
    auto popup = KMenuPopup();
    // IndicatorToCommand gives 0 for an id without a command, and such an id gets no entry.
    for (int id = group.firstId; id <= group.lastId; ++id)
      if (const UINT command = IndicatorToCommand(id)) popup->AppendMenu(MF_STRING, command, KMenuIndicatorText(id));
    menu->AppendPopup(std::move(popup), group.text);
  }
  menu->AppendMenu(MF_SEPARATOR);
  for (const KMenuCommand& item : kChartCommands) menu->AppendMenu(MF_STRING, item.id, item.text);
  auto styles = KMenuPopup();
  // The separator comes first because AppendChartStyleItems later inserts the style names above
  // it.
  styles->AppendMenu(MF_SEPARATOR);
  for (const KMenuCommand& item : kStyleCommands) styles->AppendMenu(MF_STRING, item.id, item.text);
  menu->AppendPopup(std::move(styles), kTextMenuStyles);
  // The tick frequency is never offered; the adjusted ones only with adjusted data.
  menu->RemoveMenu(kcmd::kCmdFreqTick, MF_BYCOMMAND);
  CStockKey* key = GetStockKey();
  // No symbol counts as no adjusted data. Removal by command id reaches into the pop-up, so the
  // top-level positions do not change.
  if (key == nullptr || !key->IsAdjustDataAvailable())
    for (UINT id : kcmd::kCmdFreqAdjusted) menu->RemoveMenu(id, MF_BYCOMMAND);
  // Runs before the greying below, so that a command handler's state cannot enable those entries
  // again.
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { OnUpdateKChartCommand(cmdUI); });
  const int type = data->GetMainChartType(data->GetFreqType());
  // Export needs a chart of bars and a symbol; the chart window says whether it has anything to export.
  if (KMenuIsOtherType(type) || key == nullptr || !CanExport(nullptr, nullptr, nullptr, nullptr))
    menu->EnableMenuItem(kcmd::kCmdExport, MF_BYCOMMAND | MF_GRAYED);
  if (KMenuIsOtherType(type)) menu->EnableMenuItem(kMenuOverlayPosition, MF_BYPOSITION | MF_GRAYED);
  return menu;
}

// Takes the frequencies out of the full menu so that both menus share the same removals and check
// marks. The copy is needed because the pop-up belongs to the full menu, which is destroyed on
// return.
std::unique_ptr<CMenu> CKChartPaneWnd::BuildFrequencyMenu() {
  std::unique_ptr<CMenu> menu = BuildKChartMenu();
  if (menu == nullptr) return nullptr;
  CMenu* frequencies = menu->GetSubMenu(0);
  return frequencies != nullptr ? frequencies->Clone() : nullptr;
}

// Puts the checked styles at the top of the styles pop-up. The entry with id kCmdStylePickFirst +
// k stands for m_styleMenuNames[k], which is how a chosen id leads back to a name.
void CKChartPaneWnd::AppendChartStyleItems(CMenu* menu) {
  // Cleared before the null test, so names of an earlier menu do not remain when there is no
  // styles pop-up.
  m_styleMenuNames.clear();
  CMenu* styles = menu != nullptr ? menu->GetSubMenu(kcmd::kStyleMenuPosition) : nullptr;
  if (styles == nullptr) return;
  CKChartStyleStore& store = GetStyleStore();
  UINT id = kcmd::kCmdStylePickFirst;
  // Walked from the last: each one goes to the top, so the list's order reads top to bottom.
  for (int i = store.GetCount() - 1; i >= 0 && id <= kcmd::kCmdStylePickLast; --i) {
    const std::string name = store.GetName(i);
    // A style that is skipped uses up no id, so ids and names stay in step. With A, B and C all
    // checked, C gets the first id, B the second and A the third, while the menu reads A, B, C.
    if (store.GetChecked(name) != 1) continue;
    styles->InsertMenu(0, MF_BYPOSITION | MF_STRING, id, KMenuEscape(name));
    const int k = static_cast<int>(id - kcmd::kCmdStylePickFirst);
    m_styleMenuNames.push_back(name);
    if (KMenuSameNoCase(name, m_currentStyle)) m_styleMenuIndex = k;
    ++id;
  }
}

// Opens the menu at the top-left corner of the button and does nothing if the button has no
// window. The choice is sent to the pane at once as WM_COMMAND.
void CKChartPaneWnd::TrackMenuAtButton(CMenu* menu, int button) {
  CKVIconButton* anchor = GetButton(button);
  if (menu == nullptr || anchor == nullptr || anchor->GetSafeHwnd() == nullptr) return;
  CRect rect;
  anchor->GetWindowRect(&rect);
  const UINT id = menu->TrackPopupMenu(kTrackFlags, rect.left, rect.top, this);
  if (id != 0) SendMessage(WM_COMMAND, id, 0);
}

// Chooses a menu by where the click fell: the symbol title, the compare title, or else the chart
// itself. The point is in screen coordinates.
void CKChartPaneWnd::OnPaneContextMenu(CPoint screen) {
  CKChartModeData* data = GetKModeData();
  if (data == nullptr) return;
  // Refreshes the styles that AppendChartStyleItems lists further down.
  ReloadStyles(*data);
  if (m_chartWnd == nullptr) return;
  ActivateFrame();
  // The inspector pushes the chart to the right, so the chart's rectangles are moved by the
  // splitter's right edge before they are converted as pane coordinates. With that edge at 167, a
  // title starting at 4 starts at 171 in the pane.
  const int dx = IsInspectorShown() && m_inspector != nullptr ? GetSplitterRect().right : 0;
  auto toScreen = [&](CRect rect) {
    rect.OffsetRect(dx, 0);
    ::ClientToScreen(GetSafeHwnd(), &rect);
    return rect;
  };
  const CRect title = toScreen(m_chartWnd->GetTitleRect());
  // Starts out empty, and an empty rectangle contains no point, so without a compare title the
  // test below fails.
  CRect compare;
  m_chartWnd->GetCompareTitleRect(&compare);
  compare = toScreen(compare);
  CStockKey* key = GetStockKey();
  // Completes a symbol menu, shows it under its title and runs the choice for the symbol in "of",
  // which is the compared one for the compare title. It takes ownership of the menu, which is
  // freed on return.
  auto trackSymbolMenu = [&](std::unique_ptr<CMenu> menu, const CRect& at, UINT item, UINT textId, CStockKey* of) {
    if (menu == nullptr) return;
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, item, LoadString(textId));
    AppendSendPriceMenu(menu.get());
    OnPrepareContextMenu(menu.get());
    // TrackPopupMenu returns only once the menu has closed, so the flag is set for exactly that
    // time and is already cleared when the command runs.
    m_menuTracking = TRUE;
    const UINT id = menu->TrackPopupMenu(kTrackFlags, at.left, at.bottom, this);
    m_menuTracking = FALSE;
    if (id != 0 && !RouteCommand(id, 0)) OnPopupCommand(id, of);
  };
  if (title.PtInRect(screen)) {
    // The symbol edit bar is hidden before the menu opens.
    if (IPaneMainFrame* main = GetPaneMainFrame(this))
      if (CKVSymbolEditToolBar* bar = main->GetSymbolEditToolBar()) bar->HideBar(TRUE);
    if (key != nullptr)
      trackSymbolMenu(CreateSymbolMenu(key->GetAttr()), title, ID_PANE_ADD_TO_LIST, kcmd::IDS_ADD_TO_LIST, key);
    // A click on the title ends here even without a symbol, so it never opens the chart menu.
    return;
  }
  if (compare.PtInRect(screen)) {
    if (CStockKey* other = m_chartWnd->GetCompareStock())
      trackSymbolMenu(CreateSymbolMenu(other->GetAttr()), compare, kcmd::kCmdCompareSymbol, kcmd::IDS_COMPARE_ITEM,
                      other);
    return;
  }
  std::unique_ptr<CMenu> menu = BuildKChartMenu();
  if (menu == nullptr) return;
  // The area under the click: a sub chart 1-5 lets its indicator pop-ups stay enabled, with its indicator checked.
  CPoint client = screen;
  ::ScreenToClient(m_chartWnd->GetSafeHwnd(), &client);
  // Area rectangles are compared in the chart window's own client coordinates, so the inspector's
  // offset plays no part here.
  CRect area;
  m_chartWnd->GetAreaRect(0, &area);
  int hit = 0;
  if (!area.PtInRect(client)) {
    const int freq = data->GetFreqType();
    // Counts the shown charts from 1, as area 0 has already been ruled out.
    for (int n = 1; n < GetShownChartCount() + 1 && n <= kchart::kSubChartCount; ++n) {
      m_chartWnd->GetAreaRect(n, &area);
      if (area.PtInRect(client)) {
        hit = n;
        break;
      }
    }
    if (hit >= 1 && hit <= kcmd::kLastSubChart) {
      // Turns the position among the shown sub charts into a slot index. With slots 0, 2 and 4
      // shown, a hit of 2 gives slot 2 and a hit of 3 gives slot 4.
      const int index = [&] {
        int rank = 0;
        for (int i = 0; i < kchart::kSubChartCount; ++i)
          if (data->IsSubChartShown(freq, i) && ++rank == hit) return i;
        return -1;
      }();
      // No shown slot has that rank, so no menu opens.
      if (index < 0) return;
      // The focus takes the position on screen, not the slot index, and keeps it even if the menu
      // is dismissed.
      data->SetFocusIndex(hit);
      if (const UINT command = IndicatorToCommand(data->GetSubParam(freq, index)->GetID(1)))
        menu->CheckMenuItem(command, MF_BYCOMMAND | MF_CHECKED);
    } else {
      // A hit outside the supported sub charts is treated like the main chart, so the indicator
      // pop-ups are greyed below.
      hit = 0;
    }
  }
  if (hit == 0)
    for (int position = kMenuIndicatorFirst; position <= kMenuIndicatorLast; ++position)
      menu->EnableMenuItem(static_cast<UINT>(position), MF_BYPOSITION | MF_GRAYED);
  // These calls must leave the earlier top-level positions alone, because AppendChartStyleItems
  // still has to find the styles pop-up by its position.
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  OnPrepareContextMenu(menu.get());
  AppendChartStyleItems(menu.get());
  m_menuTracking = TRUE;
  const UINT id = menu->TrackPopupMenu(kTrackFlags, screen.x, screen.y, this);
  m_menuTracking = FALSE;
  // The pane's own commands run here; the rest go the way of every pane's pop-up.
  if (id != 0 && !RouteCommand(id, 0)) OnPopupCommand(id, key);
}
