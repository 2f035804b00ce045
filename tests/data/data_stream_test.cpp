#include "data/data_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chem/ion_tables.h"

namespace iondril {
namespace {

// The items a stream yields, read back through the instruction lines (the
// first items of every stream), up to the "end" line.
std::vector<std::string> Items(const std::string& stream) {
  LoadedData data;
  LoadIonTablesFrom(stream + "\nend\n", false, data);
  std::vector<std::string> items;
  for (int e = 0; e < data.instructions.instructionCount; ++e) {
    std::string line = data.instructions.lines[e];
    line.erase(line.find_last_not_of(' ') + 1);
    items.push_back(line);
  }
  return items;
}

using Texts = std::vector<std::string>;

TEST(DataStream, ItemsQuotedAndUnquoted) {
  struct Case {
    const char* stream;
    Texts items;
  };
  const Case cases[] = {
      {"\"   keeps, its blanks\"", {"   keeps, its blanks"}},
      {"   loses its blanks   ", {"loses its blanks"}},
      {"                                             CH3COO", {"CH3COO"}},
      {"a,b , c", {"a", "b", "c"}},
      {"a,,b", {"a", "", "b"}},
      {"a,", {"a", ""}},
      {"\"x\" , \"y,z\"", {"x", "y,z"}},
      {"a\nb", {"a", "b"}},  // a line end ends an item
      {"a\n\n# skipped, with commas\nb", {"a", "b"}},
      {"\"# kept\"", {"# kept"}},
      {"Fe\\0402", {"Fe(2"}},  // \NNN is the character of that code
      {"\"a\\1302\"",
       {"a\x82"
        "2"}},
      {"\\12x, \\", {"\\12x", "\\"}},  // not three digits: kept as written
  };
  for (const Case& c : cases) EXPECT_EQ(Items(c.stream), c.items) << c.stream;
}

TEST(DataStream, ReadingPastTheEndGivesEmptyTexts) {
  LoadedData data;
  LoadIonTablesFrom("\"end\"\n\"form one\"\n", true, data);
  EXPECT_EQ(data.instructions.instructionCount, 0);
  EXPECT_EQ(data.instructions.lines[1].substr(0, 8), "form one");
  EXPECT_EQ(data.instructions.lines[2], std::string(kInstructionWidth, ' '));
  EXPECT_EQ(data.menus.positiveKinds[0], "");
  EXPECT_EQ(data.ions.positive[40].name, "");  // no end marker: the table fills, no further
}

TEST(DataStream, BuiltInStreamIsPlainAscii) {
  const std::string_view stream = BuiltInDataStream();
  ASSERT_FALSE(stream.empty());
  for (std::size_t i = 0; i < stream.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(stream[i]);
    ASSERT_TRUE(ch == '\n' || (ch >= 32 && ch < 127)) << "byte " << int(ch) << " at " << i;
  }
}

}  // namespace
}  // namespace iondril
