#pragma once
// COptionModeData: the settings of an option chain pane (pane mode 6): the option product it shows, how the chain
// is laid out (kind, view, strike order, the turned-over grids), the grid columns and their widths, the sort,
// the selected page and contracts, the automatic paging and the splitter. The page model makes it from mode 6's
// row of the class table; the pane reads it when it is built and after every change, and writes the user's
// choices back through the setters.

#include <string>
#include <vector>

#include "pages/model/ModeData.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

struct CModeDataClass;

class COptionModeData : public CModeData {
 public:
  COptionModeData();
  COptionModeData(const COptionModeData& other);
  // Every setting of the pane and the font setting; the base's switches and mode number are CModeData's.
  COptionModeData& operator=(const COptionModeData& other);

  const char* GetClassName() const override { return "COptionModeData"; }
  static const CModeDataClass& RuntimeClass();

  void Validate() override;
  void Copy(const CModeData& source) override;
  void SetParam(const std::string& text, BOOL flag) override;
  BOOL Save(IAttrSet* element, int version) override;
  BOOL Load(IAttrSet* element, int version) override;
  BOOL GetActiveSymbol(std::string& symbol) override;
  BOOL GetSymbolID(std::string& symbol) override;
  // TRUE when the symbol is one of the offered products (a part of the product list); unless flag is set it
  // then becomes the symbol id. The second argument is not consulted.
  BOOL SetSymbolID(const std::string& symbol, BOOL force, int flag) override;
  BOOL HasSymbol(const std::string& symbol) override;
  void ClearSymbolID() override { m_symbolId.clear(); }
  void ApplyPageSettings() override;
  // A symbol id given after the last load is dropped when the page held none.
  void RevertUnsavedSymbol() override;

  // The product symbols of the product table's rows that are not hidden, each followed by ","; FALSE without a
  // table or with an empty entry in it.
  static BOOL GetProductList(std::string& list);
  // The kind of a group notification that makes the pane read its product again.
  static int GetProductNotifyKind();
  static void GetDefaultTitleIDs(std::vector<UINT>& ids);

  const std::string& SymbolID() const { return m_symbolId; }
  int GetType() const { return m_type; }
  void SetType(int value) { m_type = value; }
  int GetShowType() const { return m_showType; }
  void SetShowType(int value) { m_showType = value; }
  int GetPriceSortType() const { return m_priceSortType; }
  void SetPriceSortType(int value) { m_priceSortType = value; }
  int GetFieldType() const { return m_fieldType; }
  void SetFieldType(int value) { m_fieldType = value; }
  int GetSpreadQuoteType() const { return m_spreadQuoteType; }
  void SetSpreadQuoteType(int value) { m_spreadQuoteType = value; }
  int GetShowQuote() const { return m_showQuote; }
  void SetShowQuote(int value) { m_showQuote = value; }
  int GetShowArbitrage() const { return m_showArbitrage; }
  void SetShowArbitrage(int value) { m_showArbitrage = value; }
  int GetCycleMode() const { return m_cycleMode; }
  void SetCycleMode(int value) { m_cycleMode = value; }
  // No range check here: Validate clamps.
  int GetCycleSec() const { return m_cycleSec; }
  void SetCycleSec(int value) { m_cycleSec = value; }
  std::vector<UINT>& GetTitleIDs() { return m_titleIds; }
  void SetTitleIDs(const std::vector<UINT>& ids) { m_titleIds = ids; }
  std::vector<UINT>& GetCallGridColWidth() { return m_callWidths; }
  std::vector<UINT>& GetPutGridColWidth() { return m_putWidths; }
  std::vector<UINT>& GetSpreadQuoteGridColWidth() { return m_spreadWidths; }
  void SetCallGridColWidth(const std::vector<UINT>& widths) { m_callWidths = widths; }
  void SetPutGridColWidth(const std::vector<UINT>& widths) { m_putWidths = widths; }
  void SetSpreadQuoteGridColWidth(const std::vector<UINT>& widths) { m_spreadWidths = widths; }
  const std::string& GetActiveItem() const { return m_activeItem; }
  void SetActiveItem(const std::string& text) { m_activeItem = text; }
  const std::string& GetScrollPosInfo() const { return m_scrollPosInfo; }
  void SetScrollPosInfo(const std::string& text) { m_scrollPosInfo = text; }
  int GetCall() const { return m_sortSide; }
  int GetSortColumn() const { return m_sortColumn; }
  int GetAscending() const { return m_sortOrder; }
  void SetSortState(int side, int column, int order) {
    m_sortSide = side;
    m_sortColumn = column;
    m_sortOrder = order;
  }
  int GetFirstCol() const { return m_firstCol; }
  void SetFirstCol(int value) { m_firstCol = value; }
  int GetGridAlign() const { return m_gridAlign; }
  void SetGridAlign(int value) { m_gridAlign = value; }
  int GetFitColumnWidth() const { return m_fitColumnWidth; }
  void SetFitColumnWidth(int value) { m_fitColumnWidth = value; }
  const std::string& GetCallProdID() const { return m_callProdId; }
  void SetCallProdID(const std::string& id) { m_callProdId = id; }
  const std::string& GetPutProdID() const { return m_putProdId; }
  void SetPutProdID(const std::string& id) { m_putProdId = id; }
  const CRect& GetSeparator() const { return m_separator; }
  void SetSeparator(int left, int top, int right, int bottom) { m_separator = CRect(left, top, right, bottom); }
  const std::string& GetSymbolGroupInfo() const { return m_symbolGroupInfo; }
  void SetSymbolGroupInfo(const std::string& text) { m_symbolGroupInfo = text; }
  const std::string& GetPriceGapInfo() const { return m_priceGapInfo; }
  void SetPriceGapInfo(const std::string& text) { m_priceGapInfo = text; }

 private:
  // The first list id of a sub-group named by "type,group,sub-group"; empty when there is none.
  static std::string GroupListID(const std::string& text);

  std::string m_symbolId;
  std::string m_storedSymbolId;  // as the last load left it
  int m_type;
  int m_showType;
  int m_priceSortType;
  int m_fieldType;
  int m_spreadQuoteType;
  int m_showQuote;
  int m_showArbitrage;
  int m_cycleMode;
  int m_cycleSec;
  std::vector<UINT> m_titleIds;
  std::vector<UINT> m_callWidths;
  std::vector<UINT> m_putWidths;
  std::vector<UINT> m_spreadWidths;
  std::string m_activeItem;
  std::string m_scrollPosInfo;
  int m_sortSide;
  int m_sortColumn;
  int m_sortOrder;
  int m_firstCol;
  int m_gridAlign;
  int m_fitColumnWidth;
  std::string m_callProdId;
  std::string m_putProdId;
  CRect m_separator;
  std::string m_symbolGroupInfo;
  std::string m_priceGapInfo;
};

// Puts the class in mode 6's row of the page model's mode-data classes.
bool RegisterOptionModeDataClass();
