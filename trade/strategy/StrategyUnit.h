#pragma once
// One leg of a kept strategy: the product, its signed quantity (bought positive, sold negative) and the entry
// price.

#include <string>

class CStrategyUnit {
 public:
  CStrategyUnit() = default;
  CStrategyUnit(std::string product, int vol, double price) : m_strProdID(std::move(product)), m_nVol(vol), m_dPrice(price) {}
  virtual ~CStrategyUnit() = default;

  std::string m_strProdID;
  int m_nVol = 0;
  double m_dPrice = 0;
};
