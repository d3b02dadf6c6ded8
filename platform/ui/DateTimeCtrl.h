#pragma once
// CDateTimeCtrl: the date-time picker: one date and time, shown and edited in a picture format of Windows
// ("HH:mm", "yyyy/MM/dd"; HH 24-hour, hh 12-hour with tt for AM/PM, mm minutes, ss seconds, quoted literal text).
// The parts the format leaves out keep their values. A user's change reaches the parent as WM_NOTIFY
// DTN_DATETIMECHANGE; a change from code tells nothing. The time is kept here as well, so a picker without a
// face (a message-only parent) behaves the same.

#include <memory>
#include <string>

#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

class CDateTimeCtrl : public CWnd {
 public:
  CDateTimeCtrl();
  ~CDateTimeCtrl() override;

  using CWnd::Create;
  // DTS_TIMEFORMAT shows the time alone ("HH:mm:ss" until a format is set); the initial value is now.
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  BOOL SetFormat(const std::string& format);
  std::string GetFormat() const;
  BOOL SetTime(const CTime& time);
  BOOL SetTime(const SYSTEMTIME* time);
  DWORD GetTime(CTime& time) const;
  DWORD GetTime(SYSTEMTIME* time) const;
  // The text the picker shows.
  std::string GetShownText() const;

  // A user's change of the value (the picker's edit or its spin), told to the parent. A value outside the
  // range is taken as its nearest end, as the picker lets the user choose no other.
  BOOL SetTimeAsUser(const CTime& time);

  // The range the user may choose from (DTM_SETRANGE with both ends); a null end leaves that side open.
  BOOL SetRange(const CTime* earliest, const CTime* latest);
  // The ends of the range: GDTR_MIN and GDTR_MAX bits for the ends that are set.
  DWORD GetRange(CTime* earliest, CTime* latest) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
  void NotifyParent();
};
