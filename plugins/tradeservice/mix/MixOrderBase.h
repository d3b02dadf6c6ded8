#pragma once
// What the two mixed-market order requests share: orders or cancellations of stock, futures and Hong Kong
// blocks for several accounts sent as one XML document in p0, read back one Data element per block into the
// result document's order blocks and the caller's typed rows.

#include <string>
#include <vector>

#include "plugins/tradeservice/XMLParser.h"

class CResultCache;

class CXMLParser_MixOrderBase : public CXMLParser {
 public:
  // Markets of a block.
  static constexpr int kStock = 1;
  static constexpr int kFuture = 2;
  static constexpr int kHK = 3;

  explicit CXMLParser_MixOrderBase(bool cancel) : m_cancel(cancel) {}

  int OnRowEnd(pugi::xml_node element, int market, int rowIndex, IParserContext* engine) override;
  int IsOrderRequest() const override { return 1; }
  int SupportsMultiAccount() const override { return 1; }
  int UsesStandardParser() const override { return 1; }
  int CheckPasswordLevel(int level) const override { return level == 0 || level == 1; }
  TSTextList BuildParameterRecord(const TSTextList& set, const std::vector<TSTextList>* blockInfo,
                                  CTarvFmt* fmt) override;
  int ParseData(pugi::xml_node result, CTarvFmt* fmt) override;

 private:
  const ParseField* Table(int market) const;
  void MakeTypedRow(const TSTextList& set, int market, CTarvFmt* fmt);
  void SetRowFields(int market, IParserContext* engine, CResultCache* row);
  void CompleteTypedRow(int market, IParserContext* engine, CResultCache* row);
  int LotSize(const std::string& symbol) const;

  bool m_cancel;
};
