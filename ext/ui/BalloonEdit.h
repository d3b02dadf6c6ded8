#pragma once
// CBalloonEdit: an edit that explains what it wants in a balloon tip: the balloon opens below the edit when it
// takes the keyboard focus and closes when the focus leaves, after its showing time, or when the owner hides it
// (a dialog that moves hides its balloons, which would otherwise point at nothing).

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Rect.h"

class CBalloonHelp;

class CBalloonEdit : public CEdit {
 public:
  CBalloonEdit();
  ~CBalloonEdit() override;

  // Creates the edit as a child of the dialog or window (style: ES_* and WS_DISABLED).
  BOOL Create(CWnd* parent, int id, const CRect& rect, DWORD style = 0);
  // The balloon's title and text and how long it stays (0: until the focus leaves).
  void SetBalloonTip(const std::string& title, const std::string& text, UINT showMs);
  // Opens the balloon now (FALSE without a tip or a window); HideBalloonTip closes it.
  BOOL ShowBalloonTip();
  void HideBalloonTip();
  BOOL IsBalloonTipShown() const;
  // The open balloon (null when closed): its title, text and the point its tail shows.
  const CBalloonHelp* GetBalloon() const;

 protected:
  void OnEditFocus(BOOL gained) override;
  void OnDestroy() override;

 private:
  std::string m_title;
  std::string m_text;
  UINT m_showMs = 0;
  std::unique_ptr<CBalloonHelp> m_balloon;
};
