#include "frame/KVToolBar.h"

#include "controls/SymbolBoxIds.h"
#include "frame/MainFrameIds.h"

namespace {
constexpr int kSymbolBoxWidth = 160;
constexpr int kSymbolBoxHeight = 24;
constexpr UINT kQuipTradeButtons[] = {6001, 6002, 6003, 6260};
constexpr UINT kReportsPopup = 6290;
constexpr UINT kReportMenuPopup = 6286;
constexpr UINT kLastReportCommand = 6281;
// Minimise, restore and close, as the Marlett glyphs "0", "2" and "r".
struct WindowButton {
  UINT id;
  const char* glyph;
};
constexpr WindowButton kWindowButtons[] = {{6445, "0"}, {6446, "2"}, {6447, "r"}};
constexpr UINT kFrontCaptionButtons[] = {6107, 6106, 6105, 7123, 7122, 7121};
}  // namespace

CKVToolBar::~CKVToolBar() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

std::string CKVToolBar::Caption(const ToolBarLoadContext& context, UINT id) {
  const std::string text = context.loadString ? context.loadString(id) : std::string();
  // A command string holds the prompt, then the tool tip after a line break.
  const size_t newline = text.find('\n');
  return newline == std::string::npos ? text : text.substr(newline + 1);
}

BOOL CKVToolBar::LoadButtons(const std::vector<UINT>& ids, const ToolBarLoadContext& context, bool showCaptions) {
  if (GetSafeHwnd() == nullptr) return FALSE;
  const int style = showCaptions ? 3 : 2;
  for (UINT id : ids) {
    if (id == 0) {
      AddSeparator();
      continue;
    }
    bool created = false;
    int buttonStyle = style;
    const BOOL own = m_commands.CreateControl(id, showCaptions, &created, &buttonStyle);
    if (own && id == kSymbolBoxPlaceholder) {
      if (!created) continue;  // the group exists already
      m_symbolBox = std::make_unique<CNUXSymbolComboBox>();
      if (m_symbolBox->CreateSymbolBox(this, kSymbolBoxId, CRect(0, 0, kSymbolBoxWidth, kSymbolBoxHeight),
                                       context.notifyOwner, context.symbolSources)) {
        AddControl(m_symbolBox.get(), kSymbolBoxId);
      } else {
        m_symbolBox.reset();
      }
      for (UINT button : {kSymbolGoId, kSymbolSearchId, kSymbolPage1Id, kSymbolPage2Id})
        AddButton(button, Caption(context, button), style);
      continue;
    }
    AddButton(id, Caption(context, id), buttonStyle);
  }
  RemovePlaceholders();
  return TRUE;
}

void CKVToolBar::RemoveGroups() {
  if (m_symbolBox) {
    RemoveButton(kSymbolBoxId);
    m_symbolBox->DestroyWindow();
    m_symbolBox.reset();
    for (UINT button : {kSymbolGoId, kSymbolSearchId, kSymbolPage1Id, kSymbolPage2Id}) RemoveButton(button);
  }
  m_commands.RemoveGroups();
}

void CQuipToolBar::RemovePlaceholders() {
  CKVToolBar::RemovePlaceholders();
  for (UINT id : kQuipTradeButtons) SetButtonVisible(id, m_tradeBarState == 1 ? FALSE : TRUE);
}

void CFullScreenToolBar::RemovePlaceholders() {
  CKVToolBar::RemovePlaceholders();
  for (const WindowButton& b : kWindowButtons) AddButton(b.id, b.glyph, 2);
}

void CMatchReportToolBar::SetReportPlan(const ReportButtonPlan& plan,
                                        const std::function<std::string(UINT)>& loadString) {
  m_plan = plan;
  m_loadString = loadString;
}

void CMatchReportToolBar::RemovePlaceholders() {
  CKVToolBar::RemovePlaceholders();
  for (UINT id : {kSymbolSearchId, kSymbolPage1Id, kSymbolPage2Id}) RemoveButton(id);
  // Inserted at the front one after the other, so the bar then begins with 6286, 7121 ... 6107.
  for (UINT id : kFrontCaptionButtons) InsertButton(0, id, m_loadString ? m_loadString(id) : std::string(), 2);
  InsertButton(0, kReportMenuPopup, m_loadString ? m_loadString(kReportMenuPopup) : std::string(), 1);
  // The report buttons, last to first, each at the front; the one of command 6281 is left off the bar.
  RemoveButton(kReportsPopup);
  for (UINT id = 6275; id <= kLastReportCommand; ++id) RemoveButton(id);
  std::vector<UINT> shown;
  for (UINT id : m_plan.commands) {
    const std::string text = m_loadString ? m_loadString(id) : std::string();
    if (id != kLastReportCommand && !text.empty()) shown.push_back(id);
  }
  for (auto it = shown.rbegin(); it != shown.rend(); ++it)
    InsertButton(0, *it, m_loadString ? m_loadString(*it) : std::string(), 1);
  if (m_plan.complete) InsertButton(0, kReportsPopup, std::string(), 1);
}
