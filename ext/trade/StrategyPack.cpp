#include "ext/trade/StrategyPack.h"

#include "ext/trade/StrategyPackVector.h"

CStrategyPack& CStrategyPack::operator=(const CStrategyPack& other) {
  if (this != &other) {
    m_arrLegs = other.m_arrLegs;
    m_arrSides = other.m_arrSides;
  }
  return *this;
}

int CStrategyPack::operator==(const CStrategyPack& other) const {
  return m_arrLegs == other.m_arrLegs && m_arrSides == other.m_arrSides ? 1 : 0;
}

void CStrategyPack::AddLeg(CSymbolInfoFutOpt* leg, int side) {
  m_arrLegs.push_back(leg);
  m_arrSides.push_back(side);
}

void CStrategyPack::Clear() {
  m_arrLegs.clear();
  m_arrSides.clear();
}

CStrategyPackVector::~CStrategyPackVector() { FreeAll(); }

int CStrategyPackVector::Add(CStrategyPack* pack) {
  m_packs.push_back(pack);
  return static_cast<int>(m_packs.size()) - 1;
}

CStrategyPack* CStrategyPackVector::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? m_packs[static_cast<size_t>(index)] : nullptr;
}

void CStrategyPackVector::FreeAll() {
  for (CStrategyPack* pack : m_packs) delete pack;
  m_packs.clear();
}
