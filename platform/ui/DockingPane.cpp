/*
 * Carves a frame's client rectangle into docked bars, auto-hide strips and panes, and leaves the
 * rest as the workspace. The manager owns the panes and strips but keeps bars as window handles,
 * and its Layout does the carving. Commands such as ShowPane or DockPane change a pane's state and
 * then call RecalcFrameLayout, which prompts the frame rather than calling Layout itself. Pane
 * containers and strips turn mouse input into manager calls by pane id, because frame code runs in
 * between and may remove a pane. Hiding a window happens at once, while showing one waits for the
 * next Layout, which also gives it its place.
 */
#include "platform/ui/DockingPane.h"

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <memory>
#include <sstream>

#include "platform/core/StrFormat.h"
#include "platform/ui/ControlBar.h"
#include "platform/ui/DC.h"
#include "platform/ui/DockingPanePaint.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"

namespace {

// RestoreState compares this with the first line exactly, so changing it makes every text saved
// before unreadable.
constexpr char kStateHeader[] = "DockingPaneState 1";
// Caption buttons keep this gap to the caption's right edge and to each other.
constexpr int kButtonGap = 2;
// Limits sizes read by RestoreState: 100000 is still accepted, 100001 makes it refuse the whole
// text.
constexpr int kMaxSavedSize = 100000;
// The platform's own tips of the caption buttons.
constexpr char kCloseTip[] = "關閉";
constexpr char kHideTip[] = "自動隱藏";

// True for the sides whose edge runs up and down, so a size docked there is a width; at the other
// two sides it is a height.
bool IsVertical(DockingPaneDirection d) { return d == dockLeft || d == dockRight; }

// Relies on dockLeft and dockBottom being the lowest and highest values. The same values index the
// four-element strip arrays, so a new direction needs those arrays enlarged as well.
bool ValidDirection(int d) { return d >= dockLeft && d <= dockBottom; }

// The part of a pane's rectangle its content fills: below the caption, short of the sizing edge.
CRect ContentOf(const CRect& pane, DockingPaneDirection d, int caption) {
  CRect r = pane;
  // A pane lower than its caption gets content of no height instead of an inverted rectangle: top
  // 100, bottom 110 and a caption of 20 give min(110, 120) = 110.
  r.top = std::min(r.bottom, r.top + caption);
  const int w = CDockingPaneManager::kSizerWidth;
  switch (d) {
    case dockLeft: r.right = std::max(r.left, r.right - w); break;
    case dockRight: r.left = std::min(r.right, r.left + w); break;
    case dockTop: r.bottom = std::max(r.top, r.bottom - w); break;
    case dockBottom:  // its sizing edge lies in the caption, or above the content without one
      if (caption == 0) r.top = std::min(r.bottom, r.top + w);
      break;
  }
  return r;
}

// The result is tested against dockAlign_, so a side whose bit is not set there takes no control
// bar.
DWORD AlignOf(DockingPaneDirection d) {
  switch (d) {
    case dockLeft: return CBRS_ALIGN_LEFT;
    case dockRight: return CBRS_ALIGN_RIGHT;
    case dockTop: return CBRS_ALIGN_TOP;
    case dockBottom: return CBRS_ALIGN_BOTTOM;
  }
  return 0;
}

// Titles travel in the state text as one token: bytes that would break the line apart are %XX.
std::string EscapeToken(const std::string& text) {
  std::string out;
  // Read as unsigned so that bytes from 0x80 up, as in UTF-8 titles, compare above the space and
  // pass unchanged; where char is signed they would count as negative and be escaped.
  for (unsigned char c : text) {
    // The percent sign is escaped too, otherwise a title that contains one could not be told from
    // an escape: "Log 5%" becomes "Log%205%25".
    if (c <= ' ' || c == '%' || c == 0x7F) {
      out += StrFormat("%%%02X", static_cast<unsigned>(c));
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reverses EscapeToken. On failure *out may already hold the part decoded so far, so callers
// should use it only after true.
bool UnescapeToken(const std::string& token, std::string* out) {
  out->clear();
  for (size_t i = 0; i < token.size(); ++i) {
    if (token[i] != '%') {
      *out += token[i];
      continue;
    }
    // Both digits must still lie inside the token. In "A%20B" the sign is at 1 and the digits at 2
    // and 3, giving 2 * 16 + 0 = 32, a space; i then moves on to the last digit and the loop steps
    // past it.
    if (i + 2 >= token.size()) return false;
    const int high = HexDigit(token[i + 1]);
    const int low = HexDigit(token[i + 2]);
    if (high < 0 || low < 0) return false;
    *out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------

CDockingPane::CDockingPane() = default;

CDockingPane::~CDockingPane() {
  // Done here while the container object is still complete, so messages sent during destruction
  // find it whole.
  if (wnd_ && wnd_->GetSafeHwnd()) wnd_->DestroyWindow();
}

void CDockingPane::SetTitle(const std::string& title) {
  // Kept even without a window. While the pane is hidden, its tab holds a copy of the title taken
  // at the last layout and picks up the new one at the next.
  title_ = title;
  if (wnd_ && wnd_->GetSafeHwnd()) {
    wnd_->SetWindowText(title);
    wnd_->Invalidate();
  }
}

int CDockingPane::GetCaptionHeight() const {
  // Zero also tells the others that there is no caption: the container then offers no buttons and
  // paints just the sizing edge, and ContentOf reserves that edge above the content of a bottom
  // pane.
  return (options_ & xtpPaneNoCaption) != 0 ? 0 : CDockingPaneManager::kCaptionHeight;
}

void CDockingPane::SetDockSize(int size) {
  // Zero or negative sizes are ignored and the former size stays, so a pane created from an empty
  // rectangle keeps its default size.
  if (size > 0) dockSize_ = size;
}

CWnd* CDockingPane::GetPaneWnd() const { return wnd_.get(); }

// Content is kept as a handle and looked up at every use; callers must expect null.
CWnd* CDockingPane::GetChild() const { return CWnd::FromHandle(content_); }

void CDockingPane::Attach(CWnd* content) {
  // The pane does not own the content: its destructor destroys the container window and leaves
  // this handle alone.
  content_ = content ? content->GetSafeHwnd() : nullptr;
  CWnd* child = GetChild();
  if (child == nullptr) return;
  // Placed at once when the pane already has its place; otherwise the next layout places it.
  if (state_ == stateShown && !paneRect_.IsRectEmpty()) {
    // contentRect_ is in the frame's coordinates. A child of the container needs it relative to
    // the pane: with the pane at (200, 50), content starting at (200, 70) goes to (0, 20).
    CRect place = contentRect_;
    if (child->GetParent() == wnd_.get()) place.OffsetRect(-paneRect_.left, -paneRect_.top);
    child->MoveWindow(place);
    child->ShowWindow(SW_SHOW);
  } else if (child->GetParent() != wnd_.get()) {
    // Content that is not a child of the container would otherwise stay visible at its old place
    // until a layout reaches it.
    child->ShowWindow(SW_HIDE);
  }
}

// Layout calls this last for each shown pane, once the pane and its content stand in place, with
// the pane's rectangle in the frame's coordinates.
void CDockingPane::OnPaneSized(const CRect&) {}

// ---------------------------------------------------------------------------------------------------------------

// ---- a pane's container ----------------------------------------------------------------------------------------

CDockingPaneTabbedContainer::CDockingPaneTabbedContainer(CDockingPaneManager* manager, CDockingPane* pane)
    : manager_(manager), pane_(pane) {}

CDockingPaneTabbedContainer::~CDockingPaneTabbedContainer() = default;

int CDockingPaneTabbedContainer::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  tips_ = std::make_unique<CToolTipCtrl>();
  // A tooltip that cannot be created does not fail the pane's window; only the base class's
  // OnCreate does that.
  if (tips_->Create(this)) {
    // The button number doubles as the tool id, which the text handler turns back into a button,
    // and -1 stands for no tool. Both handlers capture this container, which owns the tooltip.
    tips_->SetHitTest([this](CPoint point, CRect* toolRect) {
      const int button = HitTestCaptionButton(point);
      if (button >= 0 && toolRect != nullptr) *toolRect = GetCaptionButtonRect(button);
      return button;
    });
    tips_->SetNeedTextHandler([this](UINT id, CPoint) { return GetCaptionButtonTip(static_cast<int>(id)); });
  }
  return 0;
}

// The single gate for the buttons: when this is false GetCaptionButtonRect gives an empty
// rectangle, which contains no point, so hit tests, clicks and tips leave the button out too.
BOOL CDockingPaneTabbedContainer::IsCaptionButtonVisible(int button) const {
  if (pane_->GetCaptionHeight() == 0) return FALSE;
  switch (button) {
    case kPaneButtonClose: return (pane_->GetOptions() & xtpPaneNoCloseable) == 0 ? TRUE : FALSE;
    case kPaneButtonHide: return pane_->ShowsHideButton();
    default: return FALSE;
  }
}

std::string CDockingPaneTabbedContainer::GetCaptionButtonTip(int button) const {
  switch (button) {
    case kPaneButtonClose: return kCloseTip;
    case kPaneButtonHide: return kHideTip;
    default: return std::string();
  }
}

void CDockingPaneTabbedContainer::OnCaptionButtonClick(int button) {
  // The call can run frame code that removes the pane and this container with it. After it just
  // the parameter is compared for a close click, so add nothing here that reads members
  // afterwards.
  if (button == kPaneButtonClose) manager_->OnCloseClicked(pane_->GetID());
  if (button == kPaneButtonHide) manager_->OnHideClicked(pane_->GetID());
}

void CDockingPaneTabbedContainer::SelectPane(BOOL focus) {
  if (!focus || !pane_->IsShown()) return;
  // Focus moves only to content that is already visible, which is why the manager calls this after
  // the layout.
  if (CWnd* content = pane_->GetChild(); content != nullptr && content->IsWindowVisible()) content->SetFocus();
}

CRect CDockingPaneTabbedContainer::GetCaptionButtonRect(int button) const {
  if (!IsCaptionButtonVisible(button)) return CRect();
  CRect client;
  GetClientRect(&client);
  // A theme's button taller than the caption is cut to the caption's height, so the top below
  // cannot become negative.
  const int size = std::min(manager_->GetPaintManager()->GetCaptionButtonSize(), CDockingPaneManager::kCaptionHeight);
  const int top = (CDockingPaneManager::kCaptionHeight - size) / 2;
  // With a client 200 wide, a caption 20 high and buttons of 14, close spans 184 to 198 from top
  // 3, and hide, shifted left by 16, spans 168 to 182.
  CRect close(client.right - size - kButtonGap, top, client.right - kButtonGap, top + size);
  if (button == kPaneButtonClose) return close;
  // The hide button stands left of the close button's place, shown or not.
  if (button == kPaneButtonHide) close.OffsetRect(-(size + kButtonGap), 0);
  return button == kPaneButtonHide ? close : CRect();
}

int CDockingPaneTabbedContainer::HitTestCaptionButton(CPoint point) const {
  for (int button : {kPaneButtonClose, kPaneButtonHide})
    if (GetCaptionButtonRect(button).PtInRect(point)) return button;
  // Also what SetHotButton receives when the mouse is over no button.
  return -1;
}

std::string CDockingPaneTabbedContainer::GetTipTextAt(CPoint point) const {
  return tips_ ? tips_->GetTipTextAt(point) : std::string();
}

void CDockingPaneTabbedContainer::OnPaint(CDC& dc) {
  CDockingPanePaintManager* paint = manager_->GetPaintManager();
  CRect client;
  GetClientRect(&client);
  if (pane_->GetCaptionHeight() == 0) {
    paint->DrawSplitter(dc, SizerRect());
    return;
  }
  const CRect caption(client.left, client.top, client.right, client.top + CDockingPaneManager::kCaptionHeight);
  // Room for both buttons is kept whether they show or not, so the title's right end does not
  // depend on the pane's options. At a width of 200 and buttons of 14 this is 32, and the title
  // ends at 200 - 32 - 2 = 166.
  const int buttons = 2 * (paint->GetCaptionButtonSize() + kButtonGap);
  const CRect title(caption.left + 4, caption.top, client.right - buttons - kButtonGap, caption.bottom);
  paint->DrawCaption(dc, caption, title, pane_->GetTitle(), pane_->ShowsTitle(client.Width()));
  // A button that is not visible is still handed to the paint manager, with an empty rectangle.
  for (int id : {kPaneButtonHide, kPaneButtonClose}) {
    DockingCaptionButton button;
    button.id = id;
    button.rect = GetCaptionButtonRect(id);
    button.selected = hotButton_ == id ? TRUE : FALSE;
    paint->DrawCaptionButton(dc, button);
  }
  // Drawn after the caption, because the two overlap: a bottom pane's sizing edge lies along the
  // top of its caption.
  paint->DrawSplitter(dc, SizerRect());
}

void CDockingPaneTabbedContainer::OnLButtonDown(UINT, CPoint point) {
  // Tested before the buttons, so where the sizing edge and a button overlap a press starts
  // sizing.
  if (SizerRect().PtInRect(point)) {
    // With the capture, moves and the release keep arriving after the pointer has left this narrow
    // strip and even the window.
    SetCapture();
    sizing_ = true;
    // Marks that no move has been tracked yet, so a press and release without a move changes no
    // size.
    dragSize_ = -1;
    return;
  }
  if (const int button = HitTestCaptionButton(point); button >= 0) OnCaptionButtonClick(button);
}

void CDockingPaneTabbedContainer::SetHotButton(int button) {
  // Moves arrive in quick succession; without this test each one would repaint the caption.
  if (button == hotButton_) return;
  hotButton_ = button;
  Invalidate();
}

void CDockingPaneTabbedContainer::OnMouseMove(UINT, CPoint point) {
  if (!sizing_) {
    SetHotButton(HitTestCaptionButton(point));
    return;
  }
  // The point is in this window's coordinates, which the relayout moves for panes docked right or bottom, so
  // the size is taken afresh from the current geometry at every move.
  CRect client;
  GetClientRect(&client);
  int size = 0;
  switch (pane_->GetDirection()) {
    // Half the edge's width is added so that the pointer holds the middle of the edge. With a pane
    // 200 wide and an edge of 4, grabbing at 198 gives 198 + 2 = 200, so the pane does not jump;
    // the right side mirrors this with 200 - 2 + 2.
    case dockLeft: size = point.x + CDockingPaneManager::kSizerWidth / 2; break;
    case dockRight: size = client.Width() - point.x + CDockingPaneManager::kSizerWidth / 2; break;
    case dockTop: size = point.y + CDockingPaneManager::kSizerWidth / 2; break;
    case dockBottom: size = client.Height() - point.y + CDockingPaneManager::kSizerWidth / 2; break;
  }
  // When tracking, the pane keeps its size and just the line moves; the last size is remembered
  // for the release. Otherwise every move lays the frame out again.
  if (manager_->TracksSplitter()) {
    dragSize_ = size;
    manager_->OnPaneDragTracked(pane_->GetID(), size);
    return;
  }
  manager_->OnPaneDragSized(pane_->GetID(), size);
}

void CDockingPaneTabbedContainer::OnLButtonUp(UINT, CPoint) {
  // The release of an ordinary click, on a caption button for instance, ends here.
  if (!sizing_) return;
  // Dragging ends before the manager is called, since the layout it starts can bring further
  // messages to this window.
  sizing_ = false;
  ReleaseCapture();
  // Without tracking, the last move has already applied its size.
  if (!manager_->TracksSplitter()) return;
  manager_->EndSplitterTracking();
  // The manager may lay the frame out again, which can move this window: the size was taken at the last move.
  if (dragSize_ >= 0) manager_->OnPaneDragSized(pane_->GetID(), dragSize_);
  dragSize_ = -1;
}

// Must agree with ContentOf, which keeps the content off this strip; content covering it would
// take the mouse and the pane could no longer be sized. In a bottom pane with a caption the strip
// shares the caption's top.
CRect CDockingPaneTabbedContainer::SizerRect() const {
  // The strip along the side that faces the workspace.
  CRect client;
  GetClientRect(&client);
  const int w = CDockingPaneManager::kSizerWidth;
  switch (pane_->GetDirection()) {
    case dockLeft: client.left = client.right - w; break;
    case dockRight: client.right = client.left + w; break;
    case dockTop: client.top = client.bottom - w; break;
    case dockBottom: client.bottom = client.top + w; break;
  }
  return client;
}

// ---- a side's auto-hide strip ---------------------------------------------------------------------------------

CDockingPaneAutoHidePanel::CDockingPaneAutoHidePanel(CDockingPaneManager* manager, DockingPaneDirection side)
    : manager_(manager), side_(side) {}

CDockingPaneAutoHidePanel::~CDockingPaneAutoHidePanel() {
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

// The window is made on first need, empty and not yet visible, and reused from then on. False
// means there is no frame to create it on or that creation failed.
BOOL CDockingPaneAutoHidePanel::EnsureWindow(CWnd* site) {
  if (GetSafeHwnd() != nullptr) return TRUE;
  return site != nullptr && Create("DockingAutoHide", std::string(), WS_CHILD, CRect(0, 0, 0, 0), site, 0);
}

void CDockingPaneAutoHidePanel::LayoutPanes(CWnd* site, std::vector<std::pair<int, std::string>> tabs,
                                            const CRect& rect) {
  tabs_ = std::move(tabs);
  // An empty list hides the window without destroying it, so it is ready when a pane is hidden at
  // this side again.
  if (tabs_.empty()) {
    if (GetSafeHwnd() != nullptr) ShowWindow(SW_HIDE);
    return;
  }
  if (!EnsureWindow(site)) return;
  MoveWindow(rect);
  Invalidate();
  ShowWindow(SW_SHOW);
}

// Painting and clicking both compute the tabs here, so a click hits what was drawn. Both also use
// a rectangle's position as the index into tabs_, so LayoutTabs must keep the titles' order and
// return no more rectangles than titles.
std::vector<CRect> CDockingPaneAutoHidePanel::TabRects() const {
  CDockingTabPaintManager* look = manager_->GetPaintManager()->GetTabPaintManager();
  std::vector<std::string> titles;
  for (const auto& tab : tabs_) titles.push_back(tab.second);
  CRect client(0, 0, 0, 0);
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  const bool vertical = IsVertical(side_);
  // Before its window has a size the strip is taken as long enough for every tab.
  const int length = vertical ? client.Height() : client.Width();
  return look->LayoutTabs(titles, vertical ? TRUE : FALSE, length > 0 ? length : INT_MAX,
                          CDockingPaneManager::kAutoHideStrip);
}

void CDockingPaneAutoHidePanel::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  CDockingTabPaintManager* look = manager_->GetPaintManager()->GetTabPaintManager();
  look->FillStrip(dc, client);
  const std::vector<CRect> rects = TabRects();
  const BOOL vertical = IsVertical(side_) ? TRUE : FALSE;
  for (size_t i = 0; i < rects.size(); ++i) look->DrawTab(dc, rects[i], tabs_[i].second, vertical);
}

void CDockingPaneAutoHidePanel::OnLButtonDown(UINT, CPoint point) {
  const std::vector<CRect> rects = TabRects();
  for (size_t i = 0; i < rects.size(); ++i) {
    if (rects[i].PtInRect(point)) {
      manager_->OnTabClicked(tabs_[i].first);
      // The call may lay the frame out and replace tabs_, so the loop must not go on with its old
      // rectangles.
      return;
    }
  }
}

namespace {

// The line that shows where a dragged edge will stand, above the frame's other children.
class CSplitterTrackerWnd : public CWnd {
 public:
  // Belongs to the manager, and asks it for the paint manager at each painting, so a changed theme
  // takes effect here too.
  explicit CSplitterTrackerWnd(CDockingPaneManager* manager) : manager_(manager) {}

 protected:
  void OnPaint(CDC& dc) override {
    CRect client;
    GetClientRect(&client);
    manager_->GetPaintManager()->DrawSplitterTracker(dc, client);
  }

 private:
  CDockingPaneManager* manager_;
};

}  // namespace

struct CDockingPaneManager::Impl {
  HWND site = nullptr;
  // In creation order, so a pane stands after the neighbour it was docked beside, which
  // BuildPaneGroups relies on. The objects do not move when the vector grows, so pointers to them
  // last until the panes are cleared.
  std::vector<std::unique_ptr<CDockingPane>> panes;
  std::vector<HWND> bars;  // docking order
  std::vector<int> layoutOrder;  // pane ids from the frame's edge inwards; empty: the creation order
  // Indexed by DockingPaneDirection; an entry stays null until its side first holds a hidden pane.
  std::array<std::unique_ptr<CDockingPaneAutoHidePanel>, 4> strips;
  std::array<CRect, 4> stripRects;
  std::function<void()> recalc;
  // Never null, as SetCustomTheme puts the platform look in place of a null theme; the drawing
  // code relies on that.
  std::unique_ptr<CDockingPanePaintManager> paint = std::make_unique<CDockingPanePaintManager>();
  std::unique_ptr<CSplitterTrackerWnd> tracker;
  CRect trackerRect;

  CWnd* Site() const { return CWnd::FromHandle(site); }
};

CDockingPaneManager::CDockingPaneManager() : m_impl(std::make_unique<Impl>()) {}

// An unknown number returns FALSE and leaves the current theme in place.
BOOL CDockingPaneManager::SetTheme(int theme) {
  switch (theme) {
    case kPaneThemePlatform: SetCustomTheme(nullptr); return TRUE;
    case kPaneThemeFlat: SetCustomTheme(std::make_unique<CDockingPaneFlatTheme>()); return TRUE;
    default: return FALSE;
  }
}

void CDockingPaneManager::SetSplitterStyle(DWORD style) {
  // Remembered outside the paint manager, because a later theme is a new object that has to be
  // given the style again.
  splitterStyle_ = style;
  m_impl->paint->SetSplitterStyle(style);
  for (const auto& pane : m_impl->panes)
    if (CWnd* wnd = pane->GetPaneWnd(); wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->Invalidate();
}

CRect CDockingPaneManager::GetTrackerRect() const { return m_impl->trackerRect; }

CWnd* CDockingPaneManager::GetTrackerWnd() const { return m_impl->tracker.get(); }

void CDockingPaneManager::SetCustomTheme(std::unique_ptr<CDockingPanePaintManager> theme) {
  // The former theme is destroyed here, so a pointer taken from GetPaintManager must not be kept
  // across this call. What follows repaints but starts no layout.
  m_impl->paint = theme ? std::move(theme) : std::make_unique<CDockingPanePaintManager>();
  m_impl->paint->RefreshMetrics();
  m_impl->paint->SetSplitterStyle(splitterStyle_);
  for (const auto& pane : m_impl->panes)
    if (CWnd* wnd = pane->GetPaneWnd(); wnd != nullptr && wnd->GetSafeHwnd() != nullptr) wnd->Invalidate();
  for (const auto& strip : m_impl->strips)
    if (strip && strip->GetSafeHwnd() != nullptr) strip->Invalidate();
}

CDockingPanePaintManager* CDockingPaneManager::GetPaintManager() const { return m_impl->paint.get(); }

// Done explicitly while m_impl still exists, since windows being destroyed may call back into the
// manager.
CDockingPaneManager::~CDockingPaneManager() { DestroyAll(); }

BOOL CDockingPaneManager::InstallDockingPanes(CWnd* frame) {
  // A manager serves one frame at a time: a second install fails while the first frame's window
  // can still be found by its handle, and works again after DestroyAll.
  if (frame == nullptr || frame->GetSafeHwnd() == nullptr || m_impl->Site() != nullptr) return FALSE;
  m_impl->site = frame->GetSafeHwnd();
  return TRUE;
}

CWnd* CDockingPaneManager::GetSite() const { return m_impl->Site(); }

// The recalc handler, theme and splitter style survive, so the manager can be installed on a frame
// again without setting them anew. Pane pointers handed out earlier end here.
void CDockingPaneManager::DestroyAll() {
  if (m_impl->tracker && m_impl->tracker->GetSafeHwnd() != nullptr) m_impl->tracker->DestroyWindow();
  m_impl->tracker.reset();
  m_impl->trackerRect = CRect();
  m_impl->panes.clear();  // each pane destroys its window
  m_impl->layoutOrder.clear();
  for (auto& strip : m_impl->strips) strip.reset();  // each strip destroys its window
  m_impl->stripRects = {};
  m_impl->bars.clear();
  m_impl->site = nullptr;
}

std::unique_ptr<CDockingPane> CDockingPaneManager::OnCreatePane() { return std::make_unique<CDockingPane>(); }

std::unique_ptr<CDockingPaneTabbedContainer> CDockingPaneManager::OnCreateTabbedContainer(CDockingPane* pane) {
  return std::make_unique<CDockingPaneTabbedContainer>(this, pane);
}

std::unique_ptr<CDockingPaneAutoHidePanel> CDockingPaneManager::OnCreateAutoHidePanel(DockingPaneDirection side) {
  return std::make_unique<CDockingPaneAutoHidePanel>(this, side);
}

// Returns null without registering anything when a condition or a window fails; the unfinished
// pane is then destroyed. It asks for no layout, so the new pane gets its place and becomes
// visible at the next one.
CDockingPane* CDockingPaneManager::CreatePane(int id, const CRect& rect, DockingPaneDirection direction) {
  CWnd* site = m_impl->Site();
  // Ids must be positive and unique: they key every lookup and the saved state, and serve as the
  // child window's id.
  if (site == nullptr || id <= 0 || FindPane(id) != nullptr || !ValidDirection(direction)) return nullptr;
  std::unique_ptr<CDockingPane> pane = OnCreatePane();
  if (!pane) return nullptr;
  pane->id_ = id;
  pane->direction_ = direction;
  // The extent across the side is all that is used of the rectangle: 200 by 300 gives 200 at the
  // left or right and 300 at the top or bottom. Its position is ignored.
  pane->SetDockSize(IsVertical(direction) ? rect.Width() : rect.Height());
  pane->state_ = CDockingPane::stateShown;
  std::unique_ptr<CDockingPaneTabbedContainer> wnd = OnCreateTabbedContainer(pane.get());
  if (!wnd || !wnd->Create("DockingPane", pane->title_, WS_CHILD, CRect(0, 0, 0, 0), site, static_cast<UINT>(id)))
    return nullptr;
  pane->wnd_ = std::move(wnd);
  m_impl->panes.push_back(std::move(pane));
  return m_impl->panes.back().get();
}

// ---- groups of panes docked beside one another -----------------------------------------------------------------

namespace {

// A leaf holds one pane; a split divides its place between two nodes, across (widths) or along (heights), the
// pane that made the split giving its side's extent.
struct PaneNode {
  // Set in a leaf and null in a split, which then has both children. AnyShown, ExtentRange and
  // PlaceNode follow the children unchecked on the strength of this.
  CDockingPane* pane = nullptr;
  std::unique_ptr<PaneNode> first;  // left or top
  std::unique_ptr<PaneNode> second;
  bool across = false;
  // The pane whose dock size sets the split. After further splits its side may hold other panes as
  // well.
  CDockingPane* sized = nullptr;
  bool sizedFirst = false;
};

// The root pane gives the whole group its side, its size and its edge towards the workspace.
struct PaneGroup {
  CDockingPane* root = nullptr;
  std::unique_ptr<PaneNode> tree;
};

// Searched anew each time, because docking beside a pane turns its leaf into a split and moves the
// pane to a new leaf, so a leaf pointer found earlier may no longer hold it.
PaneNode* FindLeaf(PaneNode* node, const CDockingPane* pane) {
  if (node == nullptr) return nullptr;
  if (node->pane != nullptr) return node->pane == pane ? node : nullptr;
  if (PaneNode* found = FindLeaf(node->first.get(), pane)) return found;
  return FindLeaf(node->second.get(), pane);
}

bool AnyShown(const PaneNode& node) {
  if (node.pane != nullptr) return node.pane->IsShown() != FALSE;
  return AnyShown(*node.first) || AnyShown(*node.second);
}

// The least and most a node may take across (widths) or along (heights), from its panes' track sizes; hidden
// panes take nothing.
std::pair<long long, long long> ExtentRange(const PaneNode& node, bool across) {
  if (node.pane != nullptr) {
    if (!node.pane->IsShown()) return {0, 0};
    const CSize least = node.pane->GetMinTrackSize();
    const CSize most = node.pane->GetMaxTrackSize();
    return across ? std::pair<long long, long long>{least.cx, most.cx} : std::pair<long long, long long>{least.cy, most.cy};
  }
  // A hidden side is left out rather than combined: its range of 0 to 0 would pull the shared
  // maximum below down to 0.
  if (!AnyShown(*node.first)) return ExtentRange(*node.second, across);
  if (!AnyShown(*node.second)) return ExtentRange(*node.first, across);
  const auto a = ExtentRange(*node.first, across);
  const auto b = ExtentRange(*node.second, across);
  // Ranges add up in the split's own direction: widths of 100 to 400 and 50 to 300 side by side
  // give 150 to 700. The sum is made in long long, as two maxima near INT_MAX would overflow an
  // int.
  if (node.across == across) return {a.first + b.first, std::min<long long>(INT_MAX, a.second + b.second)};
  // Stacked the other way both must fit the same extent, so those two ranges give 100 to 300.
  // Ranges that do not meet give a least above the most, and callers guard against that before
  // clamping.
  return {std::max(a.first, b.first), std::min(a.second, b.second)};
}

using LeafPlacer = std::function<void(CDockingPane*, const CRect&)>;

// Places a node's panes in the rectangle: each leaf through `leaf`, and each split whose two sides show through
// `edge` with the pane that made it, whose sizing edge divides that rectangle.
void PlaceNode(const PaneNode& node, const CRect& rect, const LeafPlacer& leaf, const LeafPlacer& edge) {
  if (node.pane != nullptr) {
    leaf(node.pane, rect);
    return;
  }
  // A side whose panes are all hidden or closed leaves the whole place to the other.
  if (!AnyShown(*node.first) || !AnyShown(*node.second)) {
    const bool firstShown = AnyShown(*node.first);
    // The hidden side is still visited, with an empty rectangle, so that its panes' stored places
    // are cleared and their windows hidden.
    PlaceNode(*node.first, firstShown ? rect : CRect(), leaf, edge);
    PlaceNode(*node.second, firstShown ? CRect() : rect, leaf, edge);
    return;
  }
  const PaneNode& sizedSide = node.sizedFirst ? *node.first : *node.second;
  const PaneNode& otherSide = node.sizedFirst ? *node.second : *node.first;
  const long long total = std::max(0, node.across ? rect.Width() : rect.Height());
  const auto own = ExtentRange(sizedSide, node.across);
  const auto other = ExtentRange(otherSide, node.across);
  // With 600 to divide, 500 asked for and a neighbour of 200 to 300, the steps give 500, then
  // min(500, 400) = 400, then max(400, 300) = 400, leaving the neighbour 200. A neighbour fixed at
  // 80 raises the 500 to 520 instead.
  long long size = std::clamp<long long>(node.sized->GetDockSize(), own.first, std::max(own.first, own.second));
  // The neighbour's bounds come before the size asked for (a summary of fixed height keeps it).
  size = std::min(size, total - other.first);
  size = std::max(size, total - other.second);
  // Too little room can turn the size negative: a total of 50 with a neighbour needing at least 80
  // gives -30. The clamp makes it 0 and the neighbour gets all 50.
  const int extent = static_cast<int>(std::clamp<long long>(size, 0, total));
  CRect a = rect;
  CRect b = rect;
  if (node.across) {
    // The extent is measured from the sized pane's own outer side. In 0 to 600 an extent of 200
    // ends the first part at 200 when that is the sized one, otherwise at 400; the second part
    // starts right there, leaving no gap.
    a.right = node.sizedFirst ? a.left + extent : a.right - extent;
    b.left = a.right;
  } else {
    a.bottom = node.sizedFirst ? a.top + extent : a.bottom - extent;
    b.top = a.bottom;
  }
  // The whole divided rectangle is passed, not just the pane's share, because the tracking line is
  // measured from its outer side and runs along its full length.
  edge(node.sized, rect);
  PlaceNode(*node.first, a, leaf, edge);
  PlaceNode(*node.second, b, leaf, edge);
}

// The groups in layout order: every pane docked at a side starts one; a pane docked beside another splits that
// pane's leaf (its neighbour is always older, so creation order finds it), or starts a group of its own when
// its neighbour is not laid out.
std::vector<PaneGroup> BuildPaneGroups(const std::vector<CDockingPane*>& laidOut,
                                       const std::vector<CDockingPane*>& created) {
  std::vector<PaneGroup> groups;
  auto startGroup = [&groups](CDockingPane* pane) {
    PaneGroup group;
    group.root = pane;
    group.tree = std::make_unique<PaneNode>();
    group.tree->pane = pane;
    groups.push_back(std::move(group));
  };
  // Panes docked at a side come first, in layout order; a pane that has to start its own group for
  // want of its neighbour is appended after them, so it lies further in.
  for (CDockingPane* pane : laidOut)
    if (pane->GetNeighbour() == nullptr) startGroup(pane);
  for (CDockingPane* pane : created) {
    if (pane->GetNeighbour() == nullptr) continue;
    PaneNode* leaf = nullptr;
    for (PaneGroup& group : groups)
      if ((leaf = FindLeaf(group.tree.get(), pane->GetNeighbour())) != nullptr) break;
    if (leaf == nullptr) {
      startGroup(pane);
      continue;
    }
    const DockingPaneDirection side = pane->GetDirection();
    auto kept = std::make_unique<PaneNode>();
    kept->pane = leaf->pane;
    auto added = std::make_unique<PaneNode>();
    added->pane = pane;
    // The leaf becomes the split in place, so its parent's pointer stays good. If B is docked
    // right of A, this node gets A as first and B as second; if C is then docked below A, A's new
    // leaf is split and B is untouched.
    leaf->pane = nullptr;
    leaf->across = IsVertical(side);
    leaf->sized = pane;
    leaf->sizedFirst = side == dockLeft || side == dockTop;
    leaf->first = leaf->sizedFirst ? std::move(added) : std::move(kept);
    // One of the two pointers was moved from in the line above; the pane now in first tells which
    // one is left.
    leaf->second = leaf->first->pane == pane ? std::move(kept) : std::move(added);
  }
  return groups;
}

}  // namespace

CDockingPane* CDockingPaneManager::CreatePane(int id, const CRect& rect, DockingPaneDirection direction,
                                              CDockingPane* neighbour) {
  if (neighbour == nullptr) return CreatePane(id, rect, direction);
  // The neighbour must be a living pane of this very manager; one of another manager that merely
  // has the same id is refused.
  if (FindPane(neighbour->GetID()) != neighbour) return nullptr;
  CDockingPane* pane = CreatePane(id, rect, direction);
  // Set after creation but before any layout that CreatePane's caller asks for, so the pane is
  // first laid out in its neighbour's group.
  if (pane != nullptr) pane->neighbour_ = neighbour;
  return pane;
}

CDockingPane* CDockingPaneManager::FindPane(int id) const {
  for (const auto& pane : m_impl->panes)
    if (pane->id_ == id) return pane.get();
  return nullptr;
}

std::vector<CDockingPane*> CDockingPaneManager::GetPanes() const {
  std::vector<CDockingPane*> out;
  for (const auto& pane : m_impl->panes) out.push_back(pane.get());
  return out;
}

namespace {
void ApplyVisibility(CDockingPane* pane) {
  // A pane that leaves the frame takes its window and a frame-child content with it at once; a shown pane gets
  // its windows back at the next layout, which also gives them their place.
  if (pane->IsShown()) return;
  if (CWnd* wnd = pane->GetPaneWnd()) wnd->ShowWindow(SW_HIDE);
  CWnd* child = pane->GetChild();
  if (child != nullptr && child->GetParent() != pane->GetPaneWnd()) child->ShowWindow(SW_HIDE);
}
}  // namespace

BOOL CDockingPaneManager::ShowPane(int id) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr) return FALSE;
  pane->state_ = CDockingPane::stateShown;
  // Has to come before the selection: the layout makes the content visible, and SelectPane gives
  // no focus to hidden content.
  RecalcFrameLayout();
  SelectShownPane(id);
  return TRUE;
}

void CDockingPaneManager::SelectShownPane(int id) {
  // The frame's layout may have dropped the pane: looked up again.
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr || !pane->IsShown()) return;
  if (auto* container = dynamic_cast<CDockingPaneTabbedContainer*>(pane->GetPaneWnd()))
    container->SelectPane(FocusesOnSelect());
}

// A hidden pane gets a tab in the auto-hide strip of its side at the next layout; a closed one
// gets none. ShowPane brings back either.
BOOL CDockingPaneManager::HidePane(int id) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr) return FALSE;
  pane->state_ = CDockingPane::stateHidden;
  ApplyVisibility(pane);
  RecalcFrameLayout();
  return TRUE;
}

BOOL CDockingPaneManager::ClosePane(int id) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr) return FALSE;
  pane->state_ = CDockingPane::stateClosed;
  ApplyVisibility(pane);
  RecalcFrameLayout();
  return TRUE;
}

BOOL CDockingPaneManager::DockPane(int id, DockingPaneDirection direction) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr || !ValidDirection(direction)) return FALSE;
  pane->direction_ = direction;
  // The pane leaves its neighbour's group and starts its own. Panes docked beside this one keep it
  // as neighbour and move along with it.
  pane->neighbour_ = nullptr;
  pane->state_ = CDockingPane::stateShown;
  RecalcFrameLayout();
  SelectShownPane(id);
  return TRUE;
}

BOOL CDockingPaneManager::SetPaneOutermost(int id, BOOL outermost) {
  if (FindPane(id) == nullptr) return FALSE;
  // The layout's own order: the panes keep their creation order for everything else (menus, lists).
  auto& order = m_impl->layoutOrder;
  // Filled from the creation order at the first call. With panes 1, 2 and 3, making 3 outermost
  // gives 3, 1, 2; a pane 4 created later is not listed and Layout appends it. For a pane docked
  // beside another the position has no effect while that neighbour is laid out.
  if (order.empty())
    for (const auto& pane : m_impl->panes) order.push_back(pane->id_);
  std::erase(order, id);
  order.insert(outermost ? order.begin() : order.end(), id);
  RecalcFrameLayout();
  return TRUE;
}

void CDockingPaneManager::SetRecalcHandler(std::function<void()> recalc) { m_impl->recalc = std::move(recalc); }

void CDockingPaneManager::RecalcFrameLayout() {
  // A handler replaces the WM_SIZE message altogether. Either way frame code runs before this
  // returns, so callers look their pane up again by id afterwards.
  if (m_impl->recalc) {
    m_impl->recalc();
    return;
  }
  CWnd* site = m_impl->Site();
  if (site == nullptr) return;
  CRect client;
  site->GetClientRect(&client);
  // Packed as WM_SIZE expects, width in the low word and height in the high one: 800 by 600 gives
  // 0x02580320.
  const LPARAM size = static_cast<LPARAM>((static_cast<DWORD>(client.Height() & 0xFFFF) << 16) |
                                          static_cast<DWORD>(client.Width() & 0xFFFF));
  site->SendMessage(WM_SIZE, SIZE_RESTORED, size);
}

BOOL CDockingPaneManager::DockControlBar(CControlBar* bar, DockingPaneDirection direction) {
  if (bar == nullptr || bar->GetSafeHwnd() == nullptr || !ValidDirection(direction)) return FALSE;
  if (!(dockAlign_ & AlignOf(direction))) return FALSE;
  bar->SetDockSide(direction);
  auto& bars = m_impl->bars;
  // Docking a listed bar again may change its side but keeps its turn in the order. No layout is
  // asked for here, so the caller has to do that.
  if (std::find(bars.begin(), bars.end(), bar->GetSafeHwnd()) == bars.end()) bars.push_back(bar->GetSafeHwnd());
  return TRUE;
}

CControlBar* CDockingPaneManager::FindControlBar(UINT id) const {
  for (HWND h : m_impl->bars) {
    auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandle(h));
    if (bar != nullptr && bar->GetBarID() == id) return bar;
  }
  return nullptr;
}

// Returns the workspace that is left. Whatever is taken earlier lies further out and runs along
// the full length of its side: bars, then strips, then panes.
CRect CDockingPaneManager::Layout(const CRect& client) {
  CRect rest = client;
  // Takes a strip of the given thickness from the side of what is left, never leaving the workspace less than
  // kMinWorkspace across (or nothing when it already has less).
  auto take = [&rest](DockingPaneDirection side, int size) {
    const int across = IsVertical(side) ? rest.Width() : rest.Height();
    // If the minimum were 100, a request for 450 out of 500 would get 400, and out of 80 it would
    // get 0. The inner max keeps the clamp's upper bound from falling below its lower one.
    size = std::clamp(size, 0, std::max(0, across - kMinWorkspace));
    CRect part;
    switch (side) {
      case dockLeft: part = CRect(rest.left, rest.top, rest.left + size, rest.bottom); rest.left += size; break;
      case dockRight: part = CRect(rest.right - size, rest.top, rest.right, rest.bottom); rest.right -= size; break;
      case dockTop: part = CRect(rest.left, rest.top, rest.right, rest.top + size); rest.top += size; break;
      case dockBottom:
        part = CRect(rest.left, rest.bottom - size, rest.right, rest.bottom);
        rest.bottom -= size;
        break;
    }
    return part;
  };

  // Docked bars first: a bar destroyed by its owner simply drops out of the list.
  auto& bars = m_impl->bars;
  bars.erase(std::remove_if(bars.begin(), bars.end(),
                            [](HWND h) { return dynamic_cast<CControlBar*>(CWnd::FromHandle(h)) == nullptr; }),
             bars.end());
  for (HWND h : bars) {
    // Used without a null check, since the purge above dropped each handle that no longer leads to
    // a control bar.
    auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandle(h));
    // A hidden bar takes no room but stays in the list, so it returns to its old turn.
    if (!bar->IsBarVisible()) continue;
    bar->MoveWindow(take(bar->GetDockSide(), bar->GetDockSize()));
  }

  // The auto-hide strips of the sides that hold hidden panes.
  CWnd* site = m_impl->Site();
  // Strips are taken in the order of the direction values, so where two meet the earlier side gets
  // the corner.
  for (int s = dockLeft; s <= dockBottom; ++s) {
    const auto side = static_cast<DockingPaneDirection>(s);
    std::vector<std::pair<int, std::string>> tabs;
    for (const auto& pane : m_impl->panes)
      if (pane->IsHidden() && pane->direction_ == side) tabs.emplace_back(pane->id_, pane->title_);
    auto& strip = m_impl->strips[static_cast<size_t>(s)];
    if (tabs.empty()) {
      m_impl->stripRects[static_cast<size_t>(s)] = CRect();
      if (strip) strip->LayoutPanes(site, {}, CRect());
      continue;
    }
    const CRect rect = take(side, kAutoHideStrip);
    m_impl->stripRects[static_cast<size_t>(s)] = rect;
    if (site == nullptr) continue;
    if (!strip) strip = OnCreateAutoHidePanel(side);
    if (strip) strip->LayoutPanes(site, std::move(tabs), rect);
  }

  // The shown panes, the first created outermost unless placed otherwise. A pane docked beside another shares
  // that pane's place: each pane docked at a side makes a group with those docked beside it (and beside them).
  std::vector<CDockingPane*> laidOut;
  // Ids in the order that have no pane are passed over, and panes missing from the order follow in
  // creation order.
  for (int id : m_impl->layoutOrder)
    if (CDockingPane* pane = FindPane(id)) laidOut.push_back(pane);
  for (const auto& pane : m_impl->panes)
    if (std::find(laidOut.begin(), laidOut.end(), pane.get()) == laidOut.end()) laidOut.push_back(pane.get());
  std::vector<PaneGroup> groups = BuildPaneGroups(laidOut, GetPanes());
  auto placeLeaf = [this](CDockingPane* pane, const CRect& rect) {
    if (!pane->IsShown()) {
      // An empty rectangle marks the pane as having no place: Attach then waits for a layout
      // instead of placing content at a stale position.
      pane->paneRect_ = CRect();
      pane->contentRect_ = CRect();
      pane->edgeRect_ = CRect();
      ApplyVisibility(pane);
      return;
    }
    // Both rectangles must be set before the content is requested, because a handler that calls
    // Attach has the content placed from them straight away.
    pane->paneRect_ = rect;
    pane->contentRect_ = ContentOf(rect, pane->direction_, pane->GetCaptionHeight());
    if (pane->wnd_ && pane->wnd_->GetSafeHwnd()) {
      pane->wnd_->MoveWindow(rect);
      pane->wnd_->ShowWindow(SW_SHOW);
    }
    // The frame makes or names a pane's content when the pane first shows, as late as the kit lets it.
    if (pane->GetChild() == nullptr) RequestContent(pane);
    // Looked up again, as the request may have attached content. If it did not, the frame is asked
    // anew at each layout while the pane shows.
    if (CWnd* child = pane->GetChild()) {
      CRect place = pane->contentRect_;
      if (child->GetParent() == pane->wnd_.get()) place.OffsetRect(-rect.left, -rect.top);
      child->MoveWindow(place);
      child->ShowWindow(SW_SHOW);
    }
    pane->OnPaneSized(rect);
  };
  auto placeEdge = [](CDockingPane* pane, const CRect& rect) { pane->edgeRect_ = rect; };
  // Stays at groups.size(), which matches no group, when no pane is shown; the workspace then
  // survives even with hideClient_.
  size_t innermost = groups.size();
  for (size_t i = 0; i < groups.size(); ++i)
    if (AnyShown(*groups[i].tree)) innermost = i;
  for (size_t i = 0; i < groups.size(); ++i) {
    const PaneGroup& group = groups[i];
    if (!AnyShown(*group.tree)) {
      // Still walked, with an empty rectangle, to clear the places and hide the windows of its
      // panes.
      PlaceNode(*group.tree, CRect(), placeLeaf, placeEdge);
      continue;
    }
    if (hideClient_ && i == innermost) {
      // The innermost shown group takes all that is left, whatever its dock size and track sizes,
      // and the workspace shrinks to an empty rectangle at the top left of that place.
      group.root->edgeRect_ = rest;
      PlaceNode(*group.tree, rest, placeLeaf, placeEdge);
      rest = CRect(rest.left, rest.top, rest.left, rest.top);
      continue;
    }
    // Side and size come from the root even when it is hidden itself and only panes docked beside
    // it show.
    const DockingPaneDirection side = group.root->direction_;
    const auto [least, most] = ExtentRange(*group.tree, IsVertical(side));
    // A dock size of 150 in a group that needs at least 200 becomes 200. The max keeps the bounds
    // in order when the members' ranges do not meet, and take may still cut the result to spare
    // the workspace.
    const long long size = std::clamp<long long>(group.root->dockSize_, least, std::max(least, most));
    // The group's own edge towards the workspace runs along the whole group.
    group.root->edgeRect_ = take(side, static_cast<int>(std::min<long long>(size, INT_MAX)));
    PlaceNode(*group.tree, group.root->edgeRect_, placeLeaf, placeEdge);
  }
  return rest;
}

CRect CDockingPaneManager::GetAutoHideRect(DockingPaneDirection direction) const {
  if (!ValidDirection(direction)) return CRect();
  return m_impl->stripRects[static_cast<size_t>(direction)];
}

// Null until the side has first needed a strip; afterwards the window is kept, so it may exist
// while hidden.
CWnd* CDockingPaneManager::GetAutoHideWnd(DockingPaneDirection direction) const {
  if (!ValidDirection(direction)) return nullptr;
  return m_impl->strips[static_cast<size_t>(direction)].get();
}

std::string CDockingPaneManager::SaveState() const {
  std::ostringstream out;
  // A pane line holds P, id, side, size, state and escaped title; a bar line holds B, id, side,
  // size and 1 or 0 for visible. Sides and states are written as enumerator values, so renumbering
  // those changes what saved texts mean. Neighbours and the layout order are not written.
  out << kStateHeader << '\n';
  for (const auto& pane : m_impl->panes)
    out << "P " << pane->id_ << ' ' << static_cast<int>(pane->direction_) << ' ' << pane->dockSize_ << ' '
        << static_cast<int>(pane->state_) << ' ' << EscapeToken(pane->title_) << '\n';
  for (HWND h : m_impl->bars) {
    auto* bar = dynamic_cast<CControlBar*>(CWnd::FromHandle(h));
    if (bar == nullptr) continue;
    out << "B " << bar->GetBarID() << ' ' << static_cast<int>(bar->GetDockSide()) << ' ' << bar->GetDockSize()
        << ' ' << (bar->IsBarVisible() ? 1 : 0) << '\n';
  }
  return out.str();
}

// Reads and checks the whole text before touching anything, so a FALSE result leaves panes and
// bars as they were. Entries that are well formed but cannot be applied are skipped.
BOOL CDockingPaneManager::RestoreState(const std::string& text) {
  struct Entry {
    char kind = 0;
    int id = 0;
    int side = 0;
    int size = 0;
    int state = 0;
    std::string title;
  };
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kStateHeader) return FALSE;
  std::vector<Entry> entries;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    std::istringstream fields(line);
    Entry e;
    std::string kind;
    if (!(fields >> kind >> e.id >> e.side >> e.size >> e.state)) return FALSE;
    if (kind.size() != 1 || (kind[0] != 'P' && kind[0] != 'B')) return FALSE;
    e.kind = kind[0];
    // Takes stateClosed as the highest pane state; a state added above it would be refused here.
    const int maxState = e.kind == 'P' ? CDockingPane::stateClosed : 1;
    if (e.id <= 0 || !ValidDirection(e.side) || e.size <= 0 || e.size > kMaxSavedSize || e.state < 0 ||
        e.state > maxState)
      return FALSE;
    std::string token;
    // A missing title is accepted, because an empty one leaves no token on the line. A broken
    // escape fails the whole text.
    if (e.kind == 'P' && (fields >> token) && !UnescapeToken(token, &e.title)) return FALSE;
    entries.push_back(std::move(e));
  }
  for (const Entry& e : entries) {
    const auto side = static_cast<DockingPaneDirection>(e.side);
    if (e.kind == 'B') {
      CControlBar* bar = FindControlBar(static_cast<UINT>(e.id));
      // Bars are not created here: one that is not docked at present, or whose saved side is not
      // enabled, is passed over.
      if (bar == nullptr || !(dockAlign_ & AlignOf(side))) continue;
      bar->SetDockSide(side);
      bar->SetDockSize(e.size);
      bar->ShowBar(e.state != 0);
      continue;
    }
    CDockingPane* pane = FindPane(e.id);
    if (pane == nullptr) {
      // A square rectangle yields the saved size whichever side the pane docks at. The title is
      // applied to panes created here, while existing ones keep theirs.
      pane = CreatePane(e.id, CRect(0, 0, e.size, e.size), side);
      if (pane == nullptr) continue;  // no frame to create it on
      pane->SetTitle(e.title);
    }
    pane->direction_ = side;
    pane->SetDockSize(e.size);
    pane->state_ = static_cast<CDockingPane::State>(e.state);
    // Panes restored as hidden or closed disappear now; shown ones wait for the single layout
    // after the loop.
    ApplyVisibility(pane);
  }
  RecalcFrameLayout();
  return TRUE;
}

BOOL CDockingPaneManager::NotifyAction(CDockingPane* pane, int action) {
  CWnd* site = m_impl->Site();
  // Without a frame there is no one to object, so the action goes ahead.
  if (site == nullptr || pane == nullptr) return TRUE;
  // Lives on the stack for the length of the SendMessage, so a handler must not keep the pointer.
  // Its cancel flag counts for the notices sent before an action; callers ignore the result of
  // those sent after.
  DockingPaneAction notify;
  notify.pane = pane;
  notify.action = action;
  site->SendMessage(XTPWM_DOCKINGPANE_NOTIFY, XTP_DPN_ACTION, reinterpret_cast<LPARAM>(&notify));
  return notify.cancel ? FALSE : TRUE;
}

void CDockingPaneManager::RequestContent(CDockingPane* pane) {
  CWnd* site = m_impl->Site();
  if (site == nullptr || pane == nullptr) return;
  // Unlike the action notice, this message carries the pane pointer itself, not a
  // DockingPaneAction.
  site->SendMessage(XTPWM_DOCKINGPANE_NOTIFY, XTP_DPN_SHOWWINDOW, reinterpret_cast<LPARAM>(pane));
}

void CDockingPaneManager::OnCaptionClose(CDockingPane* pane) {
  const int id = pane->GetID();
  if (!NotifyAction(pane, xtpPaneActionClosing)) return;
  // The frame's handler may have removed the pane; look it up again.
  if (FindPane(id) == nullptr) return;
  ClosePane(id);
  // Closing has run the frame's layout, which may have removed the pane, so the old pointer is not
  // used for the second notice.
  if (CDockingPane* again = FindPane(id)) NotifyAction(again, xtpPaneActionClosed);
}

void CDockingPaneManager::OnCloseClicked(int id) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr || (pane->GetOptions() & xtpPaneNoCloseable)) return;
  OnCaptionClose(pane);
}

void CDockingPaneManager::OnHideClicked(int id) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr || !pane->ShowsHideButton()) return;
  // The order matters: the frame is asked first, and the lookup then tells whether its handler
  // removed the pane.
  if (!NotifyAction(pane, xtpPaneActionCollapsing) || FindPane(id) == nullptr) return;
  HidePane(id);
  if (CDockingPane* again = FindPane(id)) NotifyAction(again, xtpPaneActionCollapsed);
}

void CDockingPaneManager::OnPaneDragSized(int id, int size) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr || !pane->IsShown()) return;
  // Stores the size asked for, held at no less than the caption's height, and not what the layout
  // grants. A pane dragged to 900 where 400 fit keeps 900 and grows when the frame does.
  pane->SetDockSize(std::max(size, kCaptionHeight));
  RecalcFrameLayout();
}

void CDockingPaneManager::OnPaneDragTracked(int id, int size) {
  CDockingPane* pane = FindPane(id);
  CWnd* site = m_impl->Site();
  if (pane == nullptr || !pane->IsShown() || site == nullptr) return;
  // Where the pane's sizing edge stands once the pane is that large: its edge towards the workspace or the
  // neighbour moves, the opposite one stays.
  size = std::max(size, kCaptionHeight);
  // The line runs along the whole edge: the place the pane divides with its neighbour, or its group's place.
  const CRect& place = pane->edgeRect_.IsRectEmpty() ? pane->paneRect_ : pane->edgeRect_;
  // With a place from 600 to 800 docked right and a size of 250, the line starts at 800 - 250 =
  // 550 and extends one edge width to the right. Track sizes and the workspace minimum are not
  // applied here, so the pane may end up elsewhere than the line.
  CRect line = place;
  switch (pane->GetDirection()) {
    case dockLeft: line.right = place.left + size; line.left = line.right - kSizerWidth; break;
    case dockRight: line.left = place.right - size; line.right = line.left + kSizerWidth; break;
    case dockTop: line.bottom = place.top + size; line.top = line.bottom - kSizerWidth; break;
    case dockBottom: line.top = place.bottom - size; line.bottom = line.top + kSizerWidth; break;
  }
  CRect client;
  site->GetClientRect(&client);
  // Copied so that the intersection does not read the rectangle it is writing.
  const CRect wanted = line;
  line.IntersectRect(wanted, client);
  m_impl->trackerRect = line;
  auto& tracker = m_impl->tracker;
  if (!tracker) {
    tracker = std::make_unique<CSplitterTrackerWnd>(this);
    if (!tracker->Create("DockingSplitterTracker", std::string(), WS_CHILD, CRect(0, 0, 0, 0), site, 0)) {
      // Dropped after a failed creation, so the next move tries again instead of using an object
      // without a window.
      tracker.reset();
      return;
    }
  }
  tracker->MoveWindow(line);
  RaiseChildWindow(tracker->GetSafeHwnd());
  // A line wholly outside the client area comes out empty and is hidden until the pointer returns.
  tracker->ShowWindow(line.IsRectEmpty() ? SW_HIDE : SW_SHOW);
  tracker->Invalidate();
}

// The line's window is hidden, not destroyed, and serves the next drag.
void CDockingPaneManager::EndSplitterTracking() {
  m_impl->trackerRect = CRect();
  if (m_impl->tracker && m_impl->tracker->GetSafeHwnd() != nullptr) m_impl->tracker->ShowWindow(SW_HIDE);
}

void CDockingPaneManager::OnTabClicked(int id) {
  CDockingPane* pane = FindPane(id);
  if (pane == nullptr || !pane->IsHidden()) return;
  // A refusal by the frame leaves the pane hidden with its tab in place. Otherwise ShowPane lays
  // out and selects the pane before the second notice is sent.
  if (!NotifyAction(pane, xtpPaneActionDocking) || FindPane(id) == nullptr) return;
  ShowPane(id);
  if (CDockingPane* again = FindPane(id)) NotifyAction(again, xtpPaneActionDocked);
}
