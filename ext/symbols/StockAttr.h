#pragma once
// The attributes of a symbol in the quote library: type, sub-type, id, exchange and quote header size.

#include <string>

#include "platform/core/WinTypes.h"

class CStockAttr {
 public:
  CStockAttr() = default;
  CStockAttr(std::string id, int exchId, int symbolType, int subType = 0)
      : m_id(std::move(id)), m_exchId(exchId), m_symbolType(symbolType), m_subType(subType) {}

  int GetSymbolType() const { return m_symbolType; }
  int GetSubType() const { return m_subType; }
  const std::string& GetID() const { return m_id; }
  int GetExchID() const { return m_exchId; }
  // Negative when the symbol has no quote header.
  int GetHeaderSize() const { return m_headerSize; }
  void SetHeaderSize(int size) { m_headerSize = size; }
  // A type-12 symbol's value printed in its own format: the decimals the feed set (2 unless set).
  std::string GetEMGStockFormat(int field, double value) const;
  void SetEMGDecimals(int decimals) { m_emgDecimals = decimals; }
  // The unit title of a type-12 symbol.
  const std::string& GetEMGStockTitleUnit() const { return m_emgUnit; }
  void SetEMGStockTitleUnit(const std::string& text) { m_emgUnit = text; }

 private:
  std::string m_id;
  int m_exchId = 0;
  int m_symbolType = 0;
  int m_subType = 0;
  int m_headerSize = -1;
  int m_emgDecimals = 2;
  std::string m_emgUnit;
};
