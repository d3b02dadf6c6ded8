#pragma once
// The return-report list: with the second notice style every order and fill notice becomes a card, newest
// first, in a scrolling list with buttons that show all cards, the order cards or the fill cards, a settings
// button with the two warning switches and a button that deletes every card. A click on a card opens its
// order in the trade views (through the owner, the frame manager); a click on the card's close icon removes it.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "controls/DropDownButton.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Font.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Rect.h"

class COrder;

// One card; the list owns it and its order record.
struct ActReportData {
  int icon = 0;  // kCardIcon*
  int kind = 0;  // kActReportCard*
  std::string title, line1, line2, line3;
  COLORREF back = 0x00FFFFFF, text = 0, note = 0;
  BOOL deleted = FALSE;
  std::unique_ptr<COrder> order;
  CRect closeRect;  // where the close icon was drawn last, in the card list's coordinates
};

class ActReportControl;

class CWinActReportDlg : public CDialog {
 public:
  explicit CWinActReportDlg(CWnd* owner);
  ~CWinActReportDlg() override;

  // The bold copy of the font becomes the font of every child control: given before the window is made (later,
  // the children take it at once).
  void SetBoldFont(const CFont* font);
  const CFont& GetBoldFont() const { return boldFont_; }
  // A card icon by index (kCardIconClose, then the card icons); null when its picture could not be read.
  static constexpr int kIconCount = 7;
  const CImageList* GetIcon(int index) const;

  // A card of the notice's four texts, taking the record.
  void AddReport(std::unique_ptr<COrder> order, const std::string& text1, const std::string& text2,
                 const std::string& text3, const std::string& text4);
  // 0 all, 1 orders, 2 fills, as the three buttons.
  void SetFilter(int filter);
  int GetFilter() const { return filter_; }
  // all: every card goes; otherwise the cards marked deleted go and the shown list follows the filter.
  void ResetData(BOOL all);
  void RefreshList();
  // The timer's work: a list changed since the last tick is shown again.
  void OnListTick();

  int GetCardCount() const { return static_cast<int>(cards_.size()); }
  int GetShownCount() const { return static_cast<int>(shown_.size()); }
  const ActReportData* GetShownCard(int row) const;
  // The card a row of the list draws (it records where its close icon went); null for a row outside.
  ActReportData* GetShownCardToDraw(int row);
  // A click on row at a point of the card list (its client coordinates): the close icon removes the card,
  // anywhere else opens its order.
  void OnReportItemClick(int row, CPoint point);
  // The first row the list shows.
  int GetTopRow() const;
  void SetTopRow(int row);
  // The delete-all button's work after the question (answered yes).
  void DeleteAll();
  ActReportControl* GetCardList() const { return control_.get(); }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnTimer(UINT_PTR id) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;

 private:
  void UpdateCounts();
  void Layout();
  void ToggleActReportWarn(int bit);
  void ToggleOrderWarn();
  void ToggleFillWarn();
  void RunSettingsMenu();
  void LoadPictures();
  void ApplyBoldFont();

  CWnd* owner_;
  std::vector<std::unique_ptr<ActReportData>> cards_;  // newest first
  std::vector<ActReportData*> shown_;
  int filter_ = 0;
  bool dirty_ = false;
  CFont boldFont_;
  CDropDownButton2<void, CWinActReportDlg> settingsButton_;
  CKVIconButton deleteButton_;
  CImageList buttonImages_;
  std::array<std::unique_ptr<CImageList>, kIconCount> icons_;
  std::unique_ptr<ActReportControl> control_;
};
