#include "support/rig.h"

namespace iondril::testing {

void Rig::LoadData(bool fontSubscripts) {
  s.fontSubscripts = fontSubscripts;
  s.palette = ScreenPalette::For(!term.IsMonochrome());
  s.downMarker = Chr(kTriangleDown);
  s.upMarker = Chr(kTriangleUp);
  LoadSessionData(s);
}

std::string Rig::Text(int r, int c, int len) const {
  return Cp437ToUtf8(con.Screen().RowText(r).substr(c - 1, len));
}

std::string Rig::Dump() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) out += Row(r) + "\n";
  return out;
}

}  // namespace iondril::testing
