// Parsing and serialising a page set of 20 pages of 8 panes each, and one of 8,000 pages: what opening and
// saving a page document costs in the page model (the check sum included), and that the cost grows in step
// with the number of pages.

#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include "ext/base/XmlAttrSet.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/model/KeptModeData.h"
#include "pages/model/MultiPageData.h"

namespace {

constexpr int kPanesPerPage = 8;

std::unique_ptr<CModeData> MakeMode(int i) {
  std::unique_ptr<CModeData> data;
  switch (i % 3) {
    case 0:
      data = std::make_unique<CAdvModeData>();
      break;
    case 1:
      data = std::make_unique<CBarModeData>();
      break;
    default:
      data = std::make_unique<CKeptModeData>(4);
  }
  data->SetInit(1);
  data->SetFontSize(16);
  data->SetTextFontFace("Text");
  data->SetDigitFontFace("Digit");
  return data;
}

std::unique_ptr<CMultiPageData> BuildSet(int pages) {
  auto set = std::make_unique<CMultiPageData>();
  for (int p = 0; p < pages; ++p) {
    auto page = std::make_unique<CPageData>();
    page->SetSize(CSize(1000, 1000));
    page->SetName("Page " + std::to_string(p));
    for (int f = 0; f < kPanesPerPage; ++f) {
      auto pane = std::make_unique<CPaneData>();
      pane->SetRect(CRect(f * 125, 0, f * 125 + 125, 1000));
      std::unique_ptr<CModeData> mode = MakeMode(f);
      int modeNo = mode->GetModeNo();
      pane->SetModeNo(modeNo);
      pane->AddModeData(std::move(mode), modeNo);
      pane->SetToolDataCommand("[2330.TW]1,2,3|4,5,6");
      page->InsertFrame(std::move(pane));
    }
    set->InsertPage(-1, std::move(page));
  }
  return set;
}

std::string Serialise(CMultiPageData& set) {
  pugi::xml_document doc;
  AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.append_child("Page"), true);
  if (!set.Save(root.get())) return std::string();
  std::ostringstream out;
  doc.document_element().print(out, "\t", pugi::format_default);
  return out.str();
}

void BM_SerialisePageSet(benchmark::State& state) {
  std::unique_ptr<CMultiPageData> set = BuildSet(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = Serialise(*set);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SerialisePageSet)->Arg(20)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_ParsePageSet(benchmark::State& state) {
  std::unique_ptr<CMultiPageData> built = BuildSet(static_cast<int>(state.range(0)));
  const std::string text = Serialise(*built);
  for (auto _ : state) {
    pugi::xml_document doc;
    doc.load_string(text.c_str());
    AttrSetPtr root = CXmlAttrSet::CreatePtr(doc.document_element(), false);
    CMultiPageData set;
    if (!set.LoadFromRoot(root.get(), FALSE)) state.SkipWithError("the page set does not load");
    benchmark::DoNotOptimize(set.CountPaneData());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePageSet)->Arg(20)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
