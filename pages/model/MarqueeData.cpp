#include "pages/model/MarqueeData.h"

namespace {

constexpr int kStepPixels[CMarqueeData::kMaxSpeed + 1] = {4, 1, 1, 2, 1, 1, 1};
constexpr int kStepTicks[CMarqueeData::kMaxSpeed + 1] = {1, 1, 1, 1, 1, 1, 1};

}  // namespace

int CMarqueeData::SetSpeed(int speed) {
  if (speed < kMinSpeed || speed > kMaxSpeed) return -1;
  const int previous = m_speed;
  m_speed = speed;
  return previous;
}

void CMarqueeData::SetFontSize(int size) {
  if (size >= kMinFontSize && size <= kMaxFontSize) m_fontSize = size;
}

int CMarqueeData::GetStepPixels() const {
  int pixels = kStepPixels[m_speed];
  if (m_fontSize > kDefaultFontSize) pixels = pixels * m_fontSize / kDefaultFontSize;
  return pixels <= 0 ? 1 : pixels;
}

int CMarqueeData::GetTicksPerStep() const { return kStepTicks[m_speed]; }

int CMarqueeData::SpeedOfOption(int option) {
  if (option < 1 || option > 3) return -1;
  return kOptionSpeeds[option - 1];
}
