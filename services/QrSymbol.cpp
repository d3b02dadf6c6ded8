#include "services/QrSymbol.h"

#include <qrencode.h>

#include <memory>

namespace {

// The library's module byte: bit 0 is the module's colour, the other bits say what part of the symbol it is.
constexpr unsigned char kQrDarkBit = 0x01;

struct QRcodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

QrSymbol QrSymbol::Encode(const std::string& text) {
  QrSymbol symbol;
  if (text.empty()) return symbol;
  // Version 0: the library picks the smallest version that holds the bytes.
  std::unique_ptr<QRcode, QRcodeFree> code(
      QRcode_encodeData(static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(text.data()), 0,
                        QR_ECLEVEL_M));
  if (!code || code->width <= 0) return symbol;
  symbol.width = code->width;
  const size_t count = static_cast<size_t>(code->width) * static_cast<size_t>(code->width);
  symbol.dark.resize(count);
  for (size_t i = 0; i < count; ++i) symbol.dark[i] = (code->data[i] & kQrDarkBit) != 0 ? 1 : 0;
  return symbol;
}
