#include "data/data_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chem/ion_tables.h"

namespace iondril {
namespace {

// The texts of the items a stream yields.
std::vector<std::string> Items(const std::string& stream) {
  std::vector<std::string> items;
  for (const StreamItem& item : StreamItems(stream)) items.push_back(item.text);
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

// Each item knows its line, counted over every line of the stream: the
// skipped ones too, so that a fault names the line an editor shows.
TEST(DataStream, ItemsKeepTheirLines) {
  std::vector<std::pair<std::string, int>> items;
  for (const StreamItem& item : StreamItems("a, b\n\n# a remark\nc\n\"d, e\", f"))
    items.emplace_back(item.text, item.line);
  EXPECT_EQ(items, (std::vector<std::pair<std::string, int>>{
                       {"a", 1}, {"b", 1}, {"c", 4}, {"d, e", 5}, {"f", 5}}));
}

// A line of the built-in stream is told by its file and its line there.
TEST(DataStream, BuiltInPlacesNameTheFileAndItsLine) {
  const std::string_view stream = BuiltInDataStream();
  int instructionLines = 0;
  for (const char ch : stream.substr(0, stream.find("# The menu texts")))
    instructionLines += ch == '\n';
  EXPECT_EQ(BuiltInDataPlace(1), (DataPlace{"instructions.txt", 1}));
  EXPECT_EQ(BuiltInDataPlace(instructionLines), (DataPlace{"instructions.txt", instructionLines}));
  EXPECT_EQ(BuiltInDataPlace(instructionLines + 1), (DataPlace{"ion_tables.txt", 1}));
  EXPECT_EQ(BuiltInDataPlace(instructionLines + 105), (DataPlace{"ion_tables.txt", 105}));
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
