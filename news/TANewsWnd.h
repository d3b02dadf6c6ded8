#pragma once
// CTANewsWnd: the news window a K chart shows in its news area: the market's headlines about the chart's
// symbol for the day under the chart's cursor (or a span of days up to it), newest first, one a line. Up and
// Down move the selection, Enter opens the selected story.

#include <functional>
#include <string>
#include <vector>

#include "ext/marketdata/HQRecords.h"
#include "platform/ui/Wnd.h"

class CColorSet;
class CDC;

class CTANewsWnd : public CWnd {
 public:
  // Criteria modes: the headlines of the date (0), of the date while the chart's cursor lies before the newest
  // data (1), or of the span of days ending at the date (2).
  static constexpr int kModeOnDate = 0;
  static constexpr int kModeBeforeLatest = 1;
  static constexpr int kModeSpan = 2;
  // The data notifications that change the list; the others do nothing here.
  static constexpr int kNotifyTypes[] = {12, 16, 17, 18, 19, 21};
  // Colour indexes: background, headline text, selected line's background.
  static constexpr int kBackColor = 20;
  static constexpr int kTextColor = 21;
  static constexpr int kSelectColor = 349;

  CTANewsWnd() = default;
  // A visible child with control id 9090.
  BOOL CreateNewsWnd(CWnd* parent, UINT id);

  // New criteria (the date as YYYYMMDD text, the span in days) and the list loaded for them.
  void SetCriteria(const std::string& symbol, const std::string& date, int span, int mode);
  // Loads the headlines of the current criteria again and repaints.
  void Reload();
  // Empties the list and repaints.
  void ResetList();
  // A data notification of the chart's pane; TRUE when its type concerns the news.
  BOOL OnDataNotify(int type);
  // A key of the chart: Up and Down move the selection, Enter opens the selected story; TRUE when handled.
  BOOL OnKey(UINT key);
  void OnColorsChanged(const CColorSet* colors);
  // The lines as the window's size allows them (after a resize or a font change).
  void Relayout();
  // Draws the list into a device context at the window's place; sign (+1 or -1) is the caller's offset sign.
  void DrawTo(CDC* dc, int sign);

  // What opens a story (the provider and index of the headline); without one the story's text is shown in a
  // message box.
  using StoryHandler = std::function<void(int provider, int index)>;
  void SetStoryHandler(StoryHandler handler) { m_storyHandler = std::move(handler); }

  const std::vector<HQNewsRecord>& GetItems() const { return m_items; }
  int GetSelected() const { return m_selected; }
  const std::string& GetSymbol() const { return m_symbol; }
  int GetDate() const { return m_date; }
  int GetSpan() const { return m_span; }
  int GetMode() const { return m_mode; }
  // The first date of the span: the date itself unless the mode is a span of more than one day.
  int GetFirstDate() const;

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;

 private:
  void Paint(CDC* dc, const CRect& place);
  int LineHeight(CDC* dc) const;
  void OpenSelectedStory();

  std::string m_symbol;
  int m_date = 0;
  int m_span = 0;
  int m_mode = kModeOnDate;
  std::vector<HQNewsRecord> m_items;
  int m_selected = -1;
  const CColorSet* m_colors = nullptr;
  StoryHandler m_storyHandler;
};
