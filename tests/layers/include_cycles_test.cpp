// No unit of src/ includes, directly or through others, a unit that includes
// it: the units' includes form no cycle.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/source_files.h"

namespace iondril {
namespace {

// Unit ("help/ion_reference") -> the units its header and source include.
using IncludeGraph = std::map<std::string, std::set<std::string>>;

// The units of src/ and what each includes of the others ("folder/unit.h").
IncludeGraph SourceIncludes() {
  namespace fs = std::filesystem;
  const fs::path root = testing::SourcePath("src");
  const std::regex include(R"(^\s*#\s*include\s*"([a-z0-9_]+/[A-Za-z0-9_]+)\.h")");
  IncludeGraph graph;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    if (path.extension() != ".h" && path.extension() != ".cpp") continue;
    const std::string unit = (path.parent_path().lexically_relative(root) / path.stem()).string();
    std::set<std::string>& includes = graph[unit];
    std::string text;
    if (!testing::ReadText(path.string(), text)) ADD_FAILURE() << "cannot read " << path;
    std::istringstream lines(text);
    std::smatch found;
    for (std::string line; std::getline(lines, line);) {
      if (std::regex_search(line, found, include) && found[1] != unit) includes.insert(found[1]);
    }
  }
  return graph;
}

// A cycle of includes, as the units along it with the first again at the end;
// empty when there is none.
std::vector<std::string> IncludeCycle(const IncludeGraph& graph) {
  enum class Mark { kUnseen, kOnPath, kDone };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  std::vector<std::string> cycle;
  const auto visit = [&](const auto& self, const std::string& unit) -> bool {
    marks[unit] = Mark::kOnPath;
    path.push_back(unit);
    const auto found = graph.find(unit);
    if (found != graph.end()) {
      for (const std::string& next : found->second) {
        if (marks[next] == Mark::kOnPath) {
          cycle.assign(std::find(path.begin(), path.end(), next), path.end());
          cycle.push_back(next);
          return true;
        }
        if (marks[next] == Mark::kUnseen && self(self, next)) return true;
      }
    }
    path.pop_back();
    marks[unit] = Mark::kDone;
    return false;
  };
  for (const auto& [unit, includes] : graph) {
    if (marks[unit] == Mark::kUnseen && visit(visit, unit)) return cycle;
  }
  return {};
}

std::string Joined(const std::vector<std::string>& units) {
  std::string text;
  for (const std::string& unit : units) text += (text.empty() ? "" : " -> ") + unit;
  return text;
}

TEST(IncludeCycle, FoundThroughOtherUnitsAndNotInALayeredGraph) {
  using Units = std::vector<std::string>;
  const IncludeGraph cyclic = {
      {"a/top", {"b/middle"}}, {"b/middle", {"c/low", "d/side"}}, {"c/low", {"b/middle"}}};
  EXPECT_EQ(IncludeCycle(cyclic), (Units{"b/middle", "c/low", "b/middle"}));
  const IncludeGraph layered = {{"a/top", {"b/middle", "c/low"}}, {"b/middle", {"c/low"}}};
  EXPECT_EQ(IncludeCycle(layered), Units{});
}

TEST(IncludeCycle, NoneAmongTheSourceUnits) {
  const IncludeGraph graph = SourceIncludes();
  ASSERT_TRUE(graph.count("help/ion_reference")) << "the sources were not found";
  EXPECT_EQ(Joined(IncludeCycle(graph)), "") << "a unit includes, through others, a unit that "
                                                "includes it";
}

}  // namespace
}  // namespace iondril
