#include "controls/DropDownButton.h"

#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/SysColor.h"

static_assert(kDropDownTrackFlags == (TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON));

namespace {
// Drop-down buttons are windows and live on the main thread only, so a plain count will do.
int g_liveDropDownMenus = 0;

struct ArrowSegment {
  int fromX, fromY, toX, toY;
};
// Offsets from the arrow zone's left edge and its vertical middle: a down arrow outlined twice on its right
// flank, closed by a line across its top.
constexpr ArrowSegment kArrowSegments[] = {
    {5, 3, 8, -3}, {5, 4, 8, -2}, {1, -2, 4, 4}, {4, 4, 0, -3}, {1, -2, 9, -2},
};
// The first pen draws the first two segments, the second one the other three.
constexpr int kArrowFirstPenSegments = 2;
}  // namespace

CDropDownButtonBase::CDropDownButtonBase() {
  // A menu that could not be made leaves the button without one; it is then not counted.
  if (GetMenu().IsCreated()) {
    m_countsMenu = true;
    ++g_liveDropDownMenus;
  }
}

CDropDownButtonBase::~CDropDownButtonBase() {
  if (m_countsMenu) {
    GetMenu().DestroyMenu();
    --g_liveDropDownMenus;
  }
}

int CDropDownButtonBase::GetLiveMenuCount() { return g_liveDropDownMenus; }

void CDropDownButtonBase::ClearMenuItems() {
  CMenu& menu = GetMenu();
  const int count = menu.GetMenuItemCount();
  if (count < 0) return;
  for (int position = count - 1; position >= 0; --position)
    menu.RemoveMenu(static_cast<UINT>(position), MF_BYPOSITION);
}

CDropDownButtonBase::Zones CDropDownButtonBase::CalcZones(const CRect& client) {
  Zones zones;
  zones.arrow.right = client.right - kDropDownBorderGap;
  zones.arrow.left = zones.arrow.right - kDropDownArrowZoneWidth;
  zones.arrow.top = client.top;
  zones.arrow.bottom = client.bottom;
  zones.content.left = client.left + kDropDownBorderGap;
  zones.content.right = zones.arrow.left - 1;
  zones.content.top = client.top;
  zones.content.bottom = client.bottom;
  return zones;
}

void CDropDownButtonBase::DrawArrow(CDC& dc, const CRect& arrowZone) {
  const int left = arrowZone.left;
  const int middle = (arrowZone.top + arrowZone.bottom) / 2;
  // Black whatever the state and the colours around it.
  CPen first(PS_SOLID, 1, RGB(0, 0, 0));
  CPen second(PS_SOLID, 1, RGB(0, 0, 0));
  int index = 0;
  for (const ArrowSegment& s : kArrowSegments) {
    CPen* old = dc.SelectObject(index < kArrowFirstPenSegments ? &first : &second);
    dc.MoveTo(left + s.fromX, middle + s.fromY);
    dc.LineTo(left + s.toX, middle + s.toY);
    dc.SelectObject(old);
    ++index;
  }
}

void CDropDownButtonBase::DrawButton(CDC& dc, const CRect& client) {
  if (m_coolFace) {
    CCoolBtn::DrawButton(dc, client);
    return;
  }
  const Zones zones = CalcZones(client);
  // The face under the gaps and the arrow zone; the icon button draws its face and its picture or caption
  // centred in the content zone. The drop-down icon button's own arrow is not drawn: this button has its own.
  dc.FillSolidRect(client, GetSysColor(m_down || GetCheck() != 0 ? COLOR_BTNSHADOW : COLOR_BTNFACE));
  CKVIconButton::DrawButton(dc, zones.content);
  DrawArrow(dc, zones.arrow);
}

void CDropDownButtonBase::OnLButtonDown(UINT flags, CPoint point) {
  m_down = IsWindowEnabled() != FALSE;
  CCoolBtn::OnLButtonDown(flags, point);
}

void CDropDownButtonBase::OnLButtonUp(UINT flags, CPoint point) {
  // Up before the click reaches the owner, whose menu may stay open for a while.
  m_down = false;
  CCoolBtn::OnLButtonUp(flags, point);
}
