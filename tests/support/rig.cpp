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

}  // namespace iondril::testing
