#include "support/rig.h"

#include <gtest/gtest.h>

namespace iondril::testing {

void Rig::LoadData(bool fontSubscripts) {
  s.fontSubscripts = fontSubscripts;
  s.palette = ScreenPalette::For(!term.IsMonochrome());
  s.downMarker = Chr(kTriangleDown);
  s.upMarker = Chr(kTriangleUp);
  const LoadStatus status = LoadSessionData(s);
  if (!status.IsOk()) ADD_FAILURE() << "the built-in data: " << status.Text();
}

std::string Rig::Text(int r, int c, int len) const {
  return Cp437ToUtf8(con.Screen().RowText(r).substr(c - 1, len));
}

std::string Rig::Dump() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += Row(r) + "\n";
  return out;
}

int CellCount(const std::string& utf8) {
  int cells = 0;
  for (char ch : utf8) {
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++cells;
  }
  return cells;
}

std::string Numbered(std::string phrase, std::initializer_list<int> numbers) {
  std::size_t at = 0;
  for (int number : numbers) {
    at = phrase.find("{}", at);
    if (at == std::string::npos) {
      ADD_FAILURE() << "more numbers than places in \"" << phrase << "\"";
      break;
    }
    const std::string figures = std::to_string(number);
    phrase.replace(at, 2, figures);
    at += figures.size();
  }
  if (phrase.find("{}", at) != std::string::npos)
    ADD_FAILURE() << "fewer numbers than places in \"" << phrase << "\"";
  return phrase;
}

}  // namespace iondril::testing
