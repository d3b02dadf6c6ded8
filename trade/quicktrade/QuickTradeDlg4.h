#pragma once
// CQuickTradeDlg4: a quick-trade dialog of the frame manager (up to five, one per settings slot): a frameless
// top-level window with its own caption over the quick-trade window (the order bar and the price ladder). It sizes
// itself from its slot's font size, asks the broker's risk warning before the first one opens after the program
// starts or a trade logout, hands its settings changes to the frame manager (WM_QUICKTRADE_SETTINGS_CHANGED), and
// its place when it closes (WM_QUICKTRADE_SLOT_CHANGED), then asks to be freed (WM_QUICKTRADE_CLOSED).

#include <atomic>
#include <memory>
#include <string>

#include "ext/ui/CaptionPinDlg.h"
#include "platform/ui/ImageList.h"
#include "plugins/interface/ZRTradeHelper.h"
#include "trade/quicktrade/QTModeData4.h"

class CQuickTradeWnd4;
class IMITHost;

class CQuickTradeDlg4 : public CCaptionPinDlg, public IZRQTEvent {
 public:
  // The system menu's help and settings items (the stay-on-top item is the pin's, 16).
  static constexpr UINT kSysHelp = 32;
  static constexpr UINT kSysSettings = 48;

  explicit CQuickTradeDlg4(CWnd* parent = nullptr);
  ~CQuickTradeDlg4() override;

  // The broker's risk warning before a quick-trade window opens, asked once after the program starts and again
  // after every trade logout; keyEnable picks the keyboard-trading text. TRUE when quick trade may open.
  static BOOL ShowMsg(CWnd* owner, int keyEnable);
  // Called at every trade login change: a logout (state 0) asks the warning again. Returns whether it is asked.
  static int ResetRiskWarning(int state);
  // The dialog's size for a font size (0 to 3): 541 x 750, 449 x 650, 365 x 600, 285 x 600; FALSE for another.
  static BOOL TableSize(int fontSize, int* width, int* height);
  // The caption's number placeholder filled with the window's number.
  void FormatCaption(int number);
  // Binds the slot's settings, the frame manager's window, the MIT host and the quick-trade helper that relays
  // the MIT engine's news (the dialog listens to it); sizes the dialog from the settings.
  void Init(const CQTModeData4& slot, HWND notify, IMITHost* mit = nullptr, IZRQTHelper* events = nullptr);
  // The MIT engine's news, on the engine's thread: the rows are copied and posted to the quick-trade window
  // (WM_MIT_ORDER_UPDATE with the code).
  void OnQTEvent(int event, const ZRQTRecords& items) override;
  // The shared settings another window changed.
  void ApplySlot(const CQTModeData4& slot);
  // The dialog's settings (the quick-trade window's).
  const CQTModeData4& GetSlot() const;
  // A trade login or logout.
  void OnTradeLoginChanged(const std::string& tsid, BOOL login);
  // The size from the settings' font size; with useTableHeight the table's height, else the current one.
  void FitToSettings(BOOL useTableHeight);
  CQuickTradeWnd4* GetQuickTradeWnd() const { return m_window.get(); }
  // The broker's quick-trade help page; accepting it counts as accepting the risk warning. TRUE on OK.
  BOOL ShowHelp();
  // The caption's settings and help buttons, left of the pin (window coordinates), and the picture cell each
  // shows (0 normal, 16 under the pointer).
  static constexpr UINT kSettingsBitmap = 25145;
  static constexpr UINT kHelpBitmap = 25146;
  CRect GetSettingsButtonRect() const;
  CRect GetHelpButtonRect() const;
  int GetButtonCell(bool settings) const { return (settings ? m_settingsHot : m_helpHot) ? 16 : 0; }
  // The least height a drag of the top or bottom edge leaves: the caption, the edges and the order bar.
  int GetMinTrackHeight() const;
  bool IsResizing() const { return m_resizing; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnClose() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  // The system menu's help and settings items; the stay-on-top switch kept in the settings (TopMost).
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void DrawTitleBarDetail(CDC& dc, const CRect& rect) override;
  void SetToolTips() override;

 private:
  // A press on the settings or help button: TRUE when it was on one.
  BOOL OnCaptionButton(CPoint screen);
  void TrackCaptionButtons(CPoint screen);

  void KeepTopmostSetting();
  // Only the height is the user's: a press on the top or bottom edge drags that edge, the side edges and the
  // corners do nothing. TRUE when the message was the drag's.
  bool OnEdgeMessage(UINT message, WPARAM wParam, LPARAM lParam);

  void StopEvents();

  std::unique_ptr<CQuickTradeWnd4> m_window;
  IZRQTHelper* m_events = nullptr;
  // The quick-trade window's handle, read by the engine's thread.
  std::atomic<HWND> m_windowHandle{nullptr};
  CQTModeData4 m_fallback;
  HWND m_notify = nullptr;
  std::string m_captionTemplate;
  CImageList m_settingsImages;
  CImageList m_helpImages;
  bool m_settingsHot = false;
  bool m_helpHot = false;
  bool m_resizing = false;
  bool m_resizeTop = false;
  int m_resizeOffset = 0;
};
