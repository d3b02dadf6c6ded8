#pragma once
// The mini window the terminal shows instead of its main frames in the mini display state: a small top-most
// window carrying the application title. A double click asks the owner for the normal state again.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Wnd.h"

class CStockMgrUtil;
class CKVSymbolListMgr;

// What the mini window is made or re-initialised with: whom it belongs to and reports to, where its two keys are
// kept, what it shows as its title, and the program's services it reads quotes and lists through.
struct mInitParameter {
  // Made for a new window, or re-initialising one whose main frame went.
  static constexpr int kCreate = 6;
  static constexpr int kReinit = 0;

  HWND frameMgr = nullptr;
  // The main frame the window stands for.
  HWND owner = nullptr;
  // The keys file (minimode.xml of the user data folder); empty on re-initialisation.
  std::string miniModePath;
  std::string editionCode;
  std::string title;
  CStockMgrUtil* stockMgr = nullptr;
  CKVSymbolListMgr* symbolLists = nullptr;
  int kind = kCreate;
  // Whether simulated quotes are shown (the system parameter of the same name).
  BYTE showSimQuote = 1;
};

class CMiniModeWnd : public CWnd {
 public:
  static constexpr int kWidth = 220;
  static constexpr int kHeight = 28;
  // Distance from the top right corner of the primary screen's work area where the window first appears.
  static constexpr int kMargin = 8;

  // Creates the window hidden; askNormal runs on a double click.
  BOOL Create(const std::string& title, std::function<void()> askNormal);
  const std::string& GetTitle() const { return m_title; }

  // The window made from a record of kind kCreate (hidden, the record's title); null for another kind or when
  // it cannot be made.
  static std::unique_ptr<CMiniModeWnd> mCreateMiniZR(const mInitParameter& parameter, std::function<void()> askNormal);
  // Another main frame takes the window over (a record of kind kReinit): its owner, services and title change,
  // the keys file stays. FALSE, nothing changed, for another kind.
  BOOL Reinit(const mInitParameter& parameter);
  HWND GetOwnerHwnd() const { return m_parameter.owner; }
  const mInitParameter& GetParameter() const { return m_parameter; }

 protected:
  void OnPaint(CDC& dc) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  std::string m_title;
  std::function<void()> m_askNormal;
  mInitParameter m_parameter;
};
