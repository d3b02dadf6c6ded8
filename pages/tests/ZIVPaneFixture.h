#pragma once
// The time-and-sales pane of a symbol list in a page frame over a real stock manager with a user list of three
// symbols and the quote library's store: the settings it opens with, the notifications it is sent. The test
// program registers the views the pane makes by name.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "ext/base/XmlAttrSet.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "testsupport/TempFolder.h"

class ZIVPaneFixture : public PageWindowTestBase {
 public:
  static constexpr const char* kListXml =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><SymbolLists Default=\"L1\">"
      "<List ID=\"L1\" Name=\"First\" Type=\"1\">AAA.TW,BBB.TW,CCC.TW</List>"
      "<List ID=\"L2\" Name=\"Second\" Type=\"1\">CCC.TW</List></SymbolLists>";
  static constexpr int kFontSize = 14;
  static constexpr const char* kSymbols[] = {"AAA.TW", "BBB.TW", "CCC.TW"};

  // The settings of a pane: a Mode element of these attributes (and the marquee speed it must carry) loaded.
  static void Apply(ZIVModeData& data, const std::vector<std::pair<const char*, std::string>>& attrs) {
    pugi::xml_document doc;
    pugi::xml_node mode = doc.append_child("Mode");
    mode.append_attribute(ZIVModeData::kAttrMarqueeData) = ZIVModeData::kDefaultMarqueeSpeed;
    for (const auto& [name, value] : attrs) {
      pugi::xml_attribute attr = mode.attribute(name);
      (attr ? attr : mode.append_attribute(name)) = value.c_str();
    }
    ASSERT_TRUE(data.Load(CXmlAttrSet::CreatePtr(mode, false).get(), 0));
  }

  // A data notification's buffer with a symbol text at an offset and a 16-bit code at another.
  static std::vector<char> Payload(const std::string& text, size_t textAt, int code, size_t codeAt) {
    std::vector<char> buffer(HQ_NOTIFY_SIZE, 0);
    std::memcpy(buffer.data() + textAt, text.data(), text.size());
    const std::int16_t value = static_cast<std::int16_t>(code);
    std::memcpy(buffer.data() + codeAt, &value, sizeof(value));
    return buffer;
  }

 protected:
  // The views the pane may make, by their names.
  virtual void RegisterViews() = 0;

  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(RegisterSeamModeDataClasses());
    std::ofstream(temp_.Path() + "/SymbolList.xml") << kListXml;
    ASSERT_TRUE(stockMgr.Init(temp_.Path()));
    CQuoteStore::Clear();
    for (const char* id : kSymbols) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id, 3), id), CStockAttr(id, 1, 1));
      Trade(id, 100);
    }
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "ZZZ.TW", "ZZZ", "ZZZ"), CStockAttr("ZZZ.TW", 1, 1));
    ZIVPaneWnd::Register();
    RegisterViews();
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    CQuoteStore::Clear();
  }
  // A trade of a symbol in the store: its day volume, price and change.
  static void Trade(const std::string& id, int volume) {
    CQuoteStore::SetField(id, kFieldTotalVolume, volume);
    CQuoteStore::SetField(id, kFieldLast, 500 + volume % 7);
    CQuoteStore::SetField(id, kFieldChange, volume % 2 == 0 ? 5 : -5);
  }
  // Opens a page of one time-and-sales frame with these settings; the pane.
  ZIVPaneWnd* OpenPane(const std::vector<std::pair<const char*, std::string>>& attrs) {
    Open({{PM_TS}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<ZIVModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TS));
      if (data == nullptr) return;
      Apply(*data, attrs);
      data->SetFontSize(kFontSize);
      data->SetListID(CListID(kListUser, "L1"));
    });
    return page ? dynamic_cast<ZIVPaneWnd*>(page->Frame(0)->GetCurPane()) : nullptr;
  }
  static LRESULT Notify(ZIVPaneWnd* pane, int type, const std::vector<char>& payload) {
    return pane->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(payload.data()));
  }

  TempFolder temp_{"vk_ziv_pane"};
};
