#pragma once
// CResizeDialog: a dialog the user may resize whose controls follow its size by anchors. Each anchored control's
// top-left and bottom-right corners move by a share of the change of the dialog's client size (0 stays with the
// top or left edge, 1 follows the bottom or right edge, 0.5 keeps the middle), measured from the size the dialog
// had when the anchor was set; the dialog never gets smaller than that size.

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

// A corner's share of the dialog's growth, horizontally and vertically.
struct ResizePoint {
  double x = 0;
  double y = 0;
};
constexpr ResizePoint SZ_TOP_LEFT{0, 0};
constexpr ResizePoint SZ_TOP_CENTER{0.5, 0};
constexpr ResizePoint SZ_TOP_RIGHT{1, 0};
constexpr ResizePoint SZ_MIDDLE_LEFT{0, 0.5};
constexpr ResizePoint SZ_MIDDLE_CENTER{0.5, 0.5};
constexpr ResizePoint SZ_MIDDLE_RIGHT{1, 0.5};
constexpr ResizePoint SZ_BOTTOM_LEFT{0, 1};
constexpr ResizePoint SZ_BOTTOM_CENTER{0.5, 1};
constexpr ResizePoint SZ_BOTTOM_RIGHT{1, 1};

class CResizeDialog : public CDialog {
 public:
  explicit CResizeDialog(UINT templateId, CWnd* parent = nullptr);
  ~CResizeDialog() override;

  // Anchors a control of the dialog (a template control or a child window the dialog made) by id or by window;
  // FALSE when there is no such control. Setting it again replaces the anchor.
  BOOL SetResize(int id, ResizePoint topLeft, ResizePoint bottomRight);
  BOOL SetResize(CWnd* control, ResizePoint topLeft, ResizePoint bottomRight);
  void RemoveResize(int id);

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_resize;
};
