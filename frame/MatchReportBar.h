#pragma once
// CMatchReportBar: the fills report bar of a main frame, a control bar docked at the frame's bottom that holds
// the trade views' fills report window. After its first layout it tells the window it is ready and gives it the
// frame's settings; with new settings it lets the window apply them and, when the window asks for it (rows or
// fonts changed), makes itself the window's header height + rows × its row height + 6 pixels high and has the
// frame lay itself out again. The frame makes the window through the factory the program hands down (frame/
// never sees the trade views).

#include <functional>
#include <memory>

#include "frame/FrameBarIds.h"
#include "platform/ui/ControlBar.h"

class CMatchReportBarData;

// What the bar knows of the window it holds.
class IMatchReportBarContent {
 public:
  virtual ~IMatchReportBarContent() = default;
  // Makes the window as the bar's child; FALSE when it cannot be made.
  virtual BOOL CreateContent(CWnd* bar, UINT id) = 0;
  virtual CWnd* GetContentWnd() = 0;
  virtual void SetReady() = 0;
  // TRUE when the bar must size itself again; FALSE (nothing done) before the window is ready.
  virtual BOOL ApplySettings(const CMatchReportBarData* settings) = 0;
  virtual int GetRowHeight() = 0;
  virtual int GetHeaderHeight() = 0;
};

class CMatchReportBar : public CControlBar {
 public:
  static constexpr UINT kBarId = kFillsReportBarId;
  static constexpr UINT kContentId = kFillsReportContentId;
  // The frame's bottom margin of the bar beyond its rows and header.
  static constexpr int kExtraHeight = 6;
  // The height the bar takes before its window has measured its rows.
  static constexpr int kInitialHeight = 80;

  CMatchReportBar() = default;
  ~CMatchReportBar() override;

  // Makes the bar (hidden) at the frame's bottom and its window; settings: the frame's, kept by the frame for
  // as long as the bar lives; relayout: the frame's layout. FALSE when the bar or its window cannot be made.
  BOOL CreateFillsBar(CWnd* frame, std::unique_ptr<IMatchReportBarContent> content,
                      const CMatchReportBarData* settings, std::function<void()> relayout);
  IMatchReportBarContent* GetContent() const { return content_.get(); }
  BOOL IsReady() const { return ready_; }

  // New settings for the window; the bar resizes when the window answers TRUE.
  void ApplySettings(const CMatchReportBarData* settings);
  // The height the rows of the settings take (header + rows × row + 6); the initial height before the window
  // has measured its rows.
  int CalcHeight(const CMatchReportBarData* settings) const;
  void Resize(const CMatchReportBarData* settings);

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  std::unique_ptr<IMatchReportBarContent> content_;
  const CMatchReportBarData* settings_ = nullptr;
  std::function<void()> relayout_;
  BOOL ready_ = FALSE;
};
