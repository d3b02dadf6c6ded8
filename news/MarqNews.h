#pragma once
// CMarqNews: the news pane's marquee (type 3). It scrolls the newest headlines of the pane's news list, each with
// its time; the mouse on a headline shows it whole, a click opens its story in the main frame's news detail bar
// with links to the symbols it concerns.

#include "alerts/ModeMarquee.h"
#include "data/MarqNewsBuffer.h"

class CNewsArray;
class CNewsModeData;
class CNewsPaneWnd;

class CMarqNews : public CModeMarquee {
 public:
  CMarqNews() = default;
  ~CMarqNews() override = default;

  // The list's new headlines join the buffer.
  void AddNews(const CNewsArray* list);
  // The buffer starts over with the list's headlines.
  void SetNews(const CNewsArray* list);
  // Empties the buffer and the strip.
  void Reset();
  // The speed of the pane's speed option (1 slow, 2 medium, 3 fast) and the step of the pane's font size;
  // without data, the pane's own news settings.
  void ApplySpeedSetting(const CNewsModeData* data = nullptr);
  void RecalcItems() override;
  const CMarqNewsBuffer& GetBuffer() const { return m_buffer; }

 protected:
  std::unique_ptr<CMarqueeItem> NewItem() override;
  BOOL LoadItems(ItemArray& items) override;
  void AppendItems(ItemArray& items) override;
  void OnBackgroundMenu(CWnd* parent, int x, int y) override;
  CModeData* GetFontSettings() const override;
  BOOL IsTipKind(int kind) const override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  CNewsPaneWnd* GetPane() const;
  CNewsModeData* GetNewsModeData() const;
  const CNewsArray* GetPaneNews() const;
  // One new item from the buffer's next headline; null when it has none.
  std::unique_ptr<CMarqueeItem> NextItem();

  CMarqNewsBuffer m_buffer;
};
