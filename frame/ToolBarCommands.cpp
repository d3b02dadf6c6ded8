#include "frame/ToolBarCommands.h"

#include <algorithm>

#include "frame/MainFrameIds.h"

namespace {
constexpr int kModeMatchReport = 14;
constexpr int kModeTrade = 17;
constexpr int kModeCount = 17;
constexpr int kButtonStyleCaption = 3;

std::vector<ToolCommand> MakeTable() {
  std::vector<ToolCommand> t;
  auto single = [&t](UINT id) { t.push_back({id, ToolCommandKind::Single}); };
  auto range = [&single](UINT first, UINT last) {
    for (UINT id = first; id <= last; ++id) single(id);
  };
  for (UINT id : {6001u, 6002u, 6003u, 6004u, 6005u, 6007u, 6008u, 6009u, 6017u, 6015u, 6016u, 6019u, 6020u}) single(id);
  range(6101, 6118);
  for (UINT id : {6227u, 6228u, 6229u, 6255u, 6484u, 6201u, 6202u, 6203u, 6204u, 6205u, 6206u, 6294u, 6264u, 6265u,
                  11103u, 11102u, 6293u, 6257u, 6258u, 6269u, 6259u, 6260u, 7150u, 7151u, 7162u})
    single(id);
  range(7152, 7161);
  range(7163, 7170);
  for (UINT id : {6208u, 6209u, 6430u, 6431u}) single(id);
  range(5031, 5037);
  single(5041);
  t.push_back({kSymbolGroupPlaceholder, ToolCommandKind::Group});
  t.push_back({kSymbolBoxPlaceholder, ToolCommandKind::Group});
  t.push_back({kModeComboPlaceholder, ToolCommandKind::Group});
  for (UINT id : {5002u, 5003u, 5004u, 5005u, 5012u, 5013u, 5014u, 5015u, 5016u, 5017u, 5022u, 5023u})
    t.push_back({id, ToolCommandKind::Member});
  t.push_back({kTipComboPlaceholder, ToolCommandKind::Group});
  t.push_back({25348, ToolCommandKind::Member});
  single(25342);
  single(25343);
  return t;
}
}  // namespace

const std::vector<ToolCommand>& GetToolCommandTable() {
  static const std::vector<ToolCommand> table = MakeTable();
  return table;
}

BOOL FindToolCommand(UINT id, ToolCommandKind* kind) {
  for (const ToolCommand& c : GetToolCommandTable()) {
    if (c.id == id) {
      if (kind != nullptr) *kind = c.kind;
      return TRUE;
    }
  }
  return FALSE;
}

std::vector<UINT> BuildCustomizableCommands() {
  std::vector<UINT> list{0};
  for (const ToolCommand& c : GetToolCommandTable())
    if (c.kind != ToolCommandKind::Member) list.push_back(c.id);
  return list;
}

std::vector<UINT> GetGroupExpansion(UINT placeholder) {
  switch (placeholder) {
    case kSymbolGroupPlaceholder: return {5002, 5003, 5004, 5005};
    case kSymbolBoxPlaceholder: return {5012, 5013, 5014, 5015, 5016, 5017};
    case kModeComboPlaceholder: return {0, 5022, 5023};
    case kTipComboPlaceholder: return {25348};
    default: return {};
  }
}

std::vector<UINT> ExpandCommandIds(const std::vector<UINT>& ids) {
  std::vector<UINT> out;
  for (UINT id : ids) {
    ToolCommandKind kind = ToolCommandKind::Single;
    const bool known = FindToolCommand(id, &kind) != FALSE;
    if (known && kind == ToolCommandKind::Member) continue;
    if (known && kind == ToolCommandKind::Group) {
      const auto group = GetGroupExpansion(id);
      out.insert(out.end(), group.begin(), group.end());
    } else {
      out.push_back(id);
    }
  }
  return out;
}

BOOL IsModeUnavailable(int mode, int orderReturnAccountType) {
  if (mode == kModeTrade) return TRUE;
  if (mode == kModeMatchReport) return orderReturnAccountType == 1 || orderReturnAccountType == 2 ? FALSE : TRUE;
  return FALSE;
}

std::vector<int> ListedModes(int orderReturnAccountType) {
  std::vector<int> modes;
  for (int m = 1; m <= kModeCount; ++m)
    if (!IsModeUnavailable(m, orderReturnAccountType)) modes.push_back(m);
  return modes;
}

void CToolBarCommandList::SetCommandIds(const std::vector<UINT>& ids) {
  m_ids = ids;
  m_expanded = ExpandCommandIds(m_ids);
}

BOOL CToolBarCommandList::CreateControl(UINT id, bool showCaptions, bool* groupCreated, int* buttonStyle) {
  if (groupCreated != nullptr) *groupCreated = false;
  if (std::find(m_ids.begin(), m_ids.end(), id) == m_ids.end()) {
    m_ids.push_back(id);
    m_expanded = ExpandCommandIds(m_ids);
  }
  ToolCommandKind kind = ToolCommandKind::Single;
  if (!FindToolCommand(id, &kind)) return FALSE;
  if (kind == ToolCommandKind::Group) {
    if (!IsGroupCreated(id)) {
      m_created.push_back(id);
      if (groupCreated != nullptr) *groupCreated = true;
    }
    return TRUE;
  }
  if (showCaptions) {
    if (buttonStyle != nullptr) *buttonStyle = kButtonStyleCaption;
    return TRUE;
  }
  return FALSE;
}

BOOL CToolBarCommandList::IsGroupCreated(UINT placeholder) const {
  return std::find(m_created.begin(), m_created.end(), placeholder) != m_created.end() ? TRUE : FALSE;
}

std::vector<UINT> CToolBarCommandList::CreatedPlaceholders() const { return m_created; }

void CToolBarCommandList::CancelGroup(UINT placeholder) {
  m_created.erase(std::remove(m_created.begin(), m_created.end(), placeholder), m_created.end());
}
