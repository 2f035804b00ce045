#include "support/small_data.h"

#include <gtest/gtest.h>

namespace iondril::testing {

const std::string& SmallDataStream() {
  static const std::string stream =
      "# instructions\n"
      "\"   A small text.\"\n"
      "\"end\"\n"
      "\"   font form one\"\n"
      "\"   font form two\"\n"
      "# menus\n"
      "\"1) MONO\", \"2) MULTI\", \"3) BOTH\", \"   EXIT\"\n"
      "\"1) T1\", \"2) T2\", \"3) T3\", \"4) T4\", \"5) T5\"\n"
      "\"1) SIMPLE\", \"2) OXY\", \"3) DERIVATIVE\", \"4) ACID\", \"5) SPECIAL\", \"6) ALL\"\n"
      "\"1) BOTH\", \"2) TO NAMES\", \"3) TO FORMULAS\", \"Q) QUIZ\"\n"
      "# single-state positive ions\n"
      "hydrogen, H, 1\n"
      "lithium, Li, 1\n"
      "sodium, Na, 1\n"
      "potassium, K, 1\n"
      "silver, Ag, 1\n"
      "beryllium, Be, 2\n"
      "magnesium, Mg, 2\n"
      "calcium, Ca, 2\n"
      "barium, Ba, 2\n"
      "zinc, Zn, 2\n"
      "aluminum, Al, 3\n"
      "ammonium, NH4, 1\n"
      "end, \"\", \"\"\n"
      "# two-state positive ions\n"
      "copper, cuprous, cupric, Cu, 1, 2\n"
      "mercury, mercurous, mercuric, Hg, 1, 2\n"
      "iron, ferrous, ferric, Fe, 2, 3\n"
      "manganese, manganous, manganic, Mn, 2, 4\n"
      "tin, stannous, stannic, Sn, 2, 4\n"
      "lead, plumbous, plumbic, Pb, 2, 4\n"
      "end, \"\", \"\", \"\", \"\", \"\"\n"
      "0\n"
      "# simple ions\n"
      "fluoride, F, 1\n"
      "chloride, Cl, 1\n"
      "oxide, O, 2\n"
      "sulfide, S, 2\n"
      "sulphide\n"
      "end, \"\", \"\"\n"
      "# oxy-acid ions\n"
      "nitrate, NO3, 1\n"
      "sulfate, SO4, 2\n"
      "sulphate\n"
      "phosphate, PO4, 3\n"
      "end, \"\", \"\"\n"
      "# derivative oxy-acid ions\n"
      "nitrite, NO2, 1\n"
      "end, \"\", \"\"\n"
      "# acid oxy-acid ions\n"
      "hydrogen carbonate, HCO3, 1\n"
      "end, \"\", \"\"\n"
      "# special compound ions\n"
      "hydroxide, OH, 1\n"
      "acetate, CH3CO2, 1\n"
      "CH3COO\n"
      "C2H3O2\n"
      "cyanide, CN, 1\n"
      "end, \"\", \"\"\n";
  return stream;
}

int LineOf(const std::string& stream, const std::string& line) {
  int number = 1;
  for (std::size_t start = 0; start < stream.size(); ++number) {
    std::size_t end = stream.find('\n', start);
    if (end == std::string::npos) end = stream.size();
    if (stream.compare(start, end - start, line) == 0) return number;
    start = end + 1;
  }
  return 0;
}

namespace {

// Where line `line` of `stream` starts and ends; npos when it has no such line.
std::pair<std::size_t, std::size_t> LineSpan(const std::string& stream, const std::string& line) {
  const int number = LineOf(stream, line);
  if (number == 0) {
    ADD_FAILURE() << "the stream has no line \"" << line << "\"";
    return {std::string::npos, std::string::npos};
  }
  std::size_t start = 0;
  for (int n = 1; n < number; ++n) start = stream.find('\n', start) + 1;
  return {start, start + line.size()};
}

}  // namespace

std::string WithLineAfter(const std::string& stream, const std::string& after,
                          const std::string& line) {
  const auto [start, end] = LineSpan(stream, after);
  if (start == std::string::npos) return stream;
  std::string edited = stream;
  edited.insert(end, "\n" + line);
  return edited;
}

std::string WithLineAs(const std::string& stream, const std::string& line,
                       const std::string& replacement) {
  const auto [start, end] = LineSpan(stream, line);
  if (start == std::string::npos) return stream;
  std::string edited = stream;
  edited.replace(start, end - start, replacement);
  return edited;
}

}  // namespace iondril::testing
