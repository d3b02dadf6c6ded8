#pragma once
// The settings of a web trade page (pane mode 17). The mode has no pane window of its own and is never offered
// in the mode menu, but a page file may name it, so the mode-data table gives it this class. Nothing of it is
// kept in page files: a pane of this mode always loads with the values below.

#include <string>

#include "pages/model/ModeData.h"
#include "platform/ui/Rect.h"

struct CModeDataClass;

class CZRTradePaneModeData : public CModeData {
 public:
  static constexpr const char* kDefaultPage = "about:blank";
  static constexpr int kDefaultFlag = 1;
  // The resource the page's frame window takes its look from.
  static constexpr int kDefaultResource = 25220;

  CZRTradePaneModeData();
  CZRTradePaneModeData(const CZRTradePaneModeData& other);
  // Every field of this class, in field order; nothing for the same object.
  CZRTradePaneModeData& operator=(const CZRTradePaneModeData& other);

  const char* GetClassName() const override { return "CZRTradePaneModeData"; }
  static const CModeDataClass& RuntimeClass();

  void Copy(const CModeData& source) override;
  // A page file keeps nothing of a web trade page.
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;

  const std::string& GetPage() const { return m_page; }
  void SetPage(const std::string& page) { m_page = page; }
  int GetFlag() const { return m_flag; }
  void SetFlag(int flag) { m_flag = flag; }
  const std::string& GetParamText() const { return m_param; }
  // An empty text keeps the one held.
  void SetParamText(const std::string& text) {
    if (!text.empty()) m_param = text;
  }
  int GetResource() const { return m_resource; }
  void SetResource(int value) { m_resource = value; }
  int GetValue1() const { return m_value1; }
  void SetValue1(int value) { m_value1 = value; }
  const CRect& GetRect() const { return m_rect; }
  void SetRect(const CRect& rect) { m_rect = rect; }
  int GetValue2() const { return m_value2; }
  void SetValue2(int value) { m_value2 = value; }

 private:
  std::string m_page = kDefaultPage;
  int m_flag = kDefaultFlag;
  std::string m_param;
  int m_resource = kDefaultResource;
  int m_value1 = 0;
  CRect m_rect;
  int m_value2 = 0;
};

// Start-up: the class takes the row of mode 17.
bool RegisterZRTradePaneModeDataClass();
