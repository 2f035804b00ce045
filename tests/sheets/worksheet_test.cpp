#include "sheets/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chem/drill_data.h"
#include "chem/ion_tables.h"
#include "chem/question_generation.h"
#include "flow/exit.h"
#include "flow/practice_loop.h"
#include "sheets/sheet_words.h"
#include "support/questions.h"
#include "support/rig.h"
#include "support/verdicts.h"
#include "text/text.h"

namespace iondril {
namespace {

const LoadedData& Data() {
  return testing::BuiltInData();
}

WorksheetOptions Options(int positive, int type, int negative, int mix, int count = 10,
                         SheetFormat format = SheetFormat::kText) {
  return {positive, type, negative, mix, count, format};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The digits of a chemical text as the screen's subscript characters.
std::string Lowered(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      out += Cp437ToUtf8(Chr(static_cast<unsigned char>(kSubscriptZero + (c - '0'))));
    else
      out += c;
  }
  return out;
}

std::string Trace(const WorksheetOptions& o) {
  return "KIND " + std::to_string(o.positiveKind) + " TYPE " + std::to_string(o.questionType) +
         " KIND " + std::to_string(o.negativeKind) + " MIX " + std::to_string(o.mix);
}

// One question checked against the generator's rules for its selection and
// the answers the drill accepts.
void CheckQuestion(const WorksheetQuestion& w, const SelectionSettings& settings) {
  const IonTables& t = Data().ions;
  const QuestionRecord& q = w.record;
  const int m = t.monoCount;
  const bool ammonium = q.positiveIndex == m;
  // Ions of the chosen kinds.
  if (settings.positiveKind == PositiveKind::kSingleState) {
    EXPECT_EQ(q.stateSelector, kSingleState);
  }
  if (settings.positiveKind == PositiveKind::kTwoState) {
    EXPECT_TRUE(HasTwoStates(q) || ammonium);
  }
  if (ammonium) {
    EXPECT_GE(settings.negativeKind, NegativeKind::kSpecial);
    EXPECT_NE(q.negativeClass, NegativeClass::kSpecial);
  } else if (settings.negativeKind != NegativeKind::kAll) {
    EXPECT_EQ(q.negativeClass, static_cast<NegativeClass>(MenuLine(settings.negativeKind) - 1));
  }
  EXPECT_FALSE(Contains(t.negative[q.negativeIndex].formula, t.positive[q.positiveIndex].symbol));

  // Directions as the mix says.
  if (settings.mix == Mix::kFormulasToNames) {
    EXPECT_EQ(q.direction, Direction::kNameAsked);
  }
  if (settings.mix == Mix::kNamesToFormulas) {
    EXPECT_EQ(q.direction, Direction::kFormulaAsked);
  }

  // The shown text and the answers are the ones the drill accepts.
  const auto accepted = [&q](const std::string& name) {
    for (const std::string& a : q.accepted)
      if (!a.empty() && a == name) return true;
    return false;
  };
  if (q.direction == Direction::kNameAsked) {
    EXPECT_EQ(w.shown, q.formula);
    EXPECT_TRUE(accepted(w.first)) << w.first;
    if (!w.second.empty()) {
      EXPECT_TRUE(accepted(w.second)) << w.second;
    }
    EXPECT_NE(w.first, w.second);
  } else {
    EXPECT_EQ(w.shown, q.names[q.shownName]);
    EXPECT_FALSE(w.shown.empty());
    EXPECT_EQ(w.first, q.formula);
    EXPECT_EQ(w.second, "");
  }
}

// Every selection's sheet of 40 (four sets) keeps the generator's rules: no
// positive ion in the same state and no formula (nor one found in an earlier
// formula) twice within a set.
TEST(Worksheet, EverySelectionKeepsTheGeneratorsRules) {
  for (int pk = 1; pk <= 3; ++pk) {
    for (int type = 1; type <= 5; ++type) {
      for (int nk = 1; nk <= 6; ++nk) {
        for (int mix = 1; mix <= 3; ++mix) {
          const WorksheetOptions options = Options(pk, type, nk, mix, 40);
          SCOPED_TRACE(Trace(options));
          const SelectionSettings settings = WorksheetSettings(options);
          EXPECT_EQ(MenuLine(settings.questionType), pk == 1 ? 3 : type);
          const std::uint32_t seed =
              static_cast<std::uint32_t>(pk * 1000 + type * 100 + nk * 10 + mix);
          const std::vector<WorksheetQuestion> sheet =
              MakeWorksheetQuestions(options, Data().ions, seed);
          ASSERT_EQ(sheet.size(), 40u);
          std::set<Direction> directions;
          for (size_t set = 0; set < 4; ++set) {
            std::set<std::string> cations;
            std::vector<std::string> formulas;
            for (size_t k = set * 10; k < set * 10 + 10; ++k) {
              SCOPED_TRACE("question " + std::to_string(k + 1));
              const QuestionRecord& q = sheet[k].record;
              EXPECT_EQ(q.number, static_cast<int>(k - set * 10 + 1));
              EXPECT_TRUE(cations.insert(q.cationKey).second) << q.cationKey;
              for (const std::string& earlier : formulas)
                EXPECT_FALSE(Contains(earlier, q.formula)) << q.formula << " after " << earlier;
              formulas.push_back(q.formula);
              directions.insert(q.direction);
              CheckQuestion(sheet[k], settings);
            }
          }
          if (mix == 1) {
            EXPECT_EQ(directions.size(), 2u);
          }
          if (HasFailure()) return;
        }
      }
    }
  }
}

// Every answer listed on every key is right by the drill's own judge, in
// whichever sulfur spelling and acetate form an earlier answer left in force;
// the first is the review list's, each is listed once, and none holds what a
// platform would read as markup or a wildcard, nor the key's separators.
TEST(Worksheet, EveryAnswerOnEveryKeyIsRightByTheJudge) {
  const IonTables& fresh = Data().ions;
  for (int pk = 1; pk <= 3; ++pk) {
    for (int type = 1; type <= 5; ++type) {
      for (int nk = 1; nk <= 6; ++nk) {
        for (int mix = 1; mix <= 3; ++mix) {
          const WorksheetOptions options = Options(pk, type, nk, mix, 40);
          const QuestionType judged = WorksheetSettings(options).questionType;
          for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(Trace(options) + " seed " + std::to_string(seed));
            for (const WorksheetQuestion& w : MakeWorksheetQuestions(options, fresh, seed)) {
              ASSERT_FALSE(w.answers.empty()) << w.shown;
              EXPECT_EQ(w.answers.front().text, w.first);
              std::set<std::string> listed;
              for (const KeyAnswer& answer : w.answers) {
                EXPECT_TRUE(listed.insert(answer.text).second) << answer.text << " twice";
                EXPECT_EQ(answer.text.find_first_of("*<>&\"\t\n,;"), std::string::npos)
                    << answer.text;
                for (const testing::DrillSpelling& spelling :
                     testing::SpellingsFor(w.record.direction)) {
                  EXPECT_TRUE(testing::JudgedRight(fresh, w.record, judged, spelling, answer.text))
                      << "'" << answer.text << "' for " << w.shown << " with "
                      << testing::Describe(spelling, fresh);
                }
              }
              if (!w.second.empty()) {
                EXPECT_EQ(w.answers.at(1).text, w.second);
              }
            }
            if (HasFailure()) return;
          }
        }
      }
    }
  }
}

// A line "N. text", at least three blanks and at least 30 underscores, as N
// and the text.
std::optional<std::pair<std::string, std::string>> QuestionLine(const std::string& line) {
  const size_t dot = line.find(". ");
  if (dot == 0 || dot == std::string::npos || line.find_first_not_of("0123456789") != dot)
    return std::nullopt;
  const size_t ruled = line.find_last_not_of('_') + 1;
  const size_t textEnd = line.find_last_not_of(' ', ruled - 1) + 1;
  if (line.size() - ruled < 30 || ruled - textEnd < 3 || textEnd <= dot + 2) return std::nullopt;
  return std::make_pair(line.substr(0, dot), line.substr(dot + 2, textEnd - dot - 2));
}

// Columns a UTF-8 line takes; a form feed (a new page) takes none.
size_t Columns(const std::string& line) {
  size_t columns = 0;
  for (char c : line) columns += (static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\f';
  return columns;
}

// A key's entry as the text sheet writes it: "first; also: second, third".
std::string KeyEntry(const WorksheetQuestion& w) {
  std::string entry = w.answers.front().text;
  for (size_t k = 1; k < w.answers.size(); ++k)
    entry += (k == 1 ? "; also: " : ", ") + w.answers[k].text;
  return entry;
}

// The text sheet shows each question, blanks and an answer line, then the key
// with every accepted answer, each entry's lines after the first indented, for
// every selection; no line passes 80 columns.
TEST(Worksheet, TextSheetShowsTheQuestionsAndTheirCompleteKey) {
  for (int pk = 1; pk <= 3; ++pk) {
    for (int type = 1; type <= 5; ++type) {
      for (int nk = 1; nk <= 6; ++nk) {
        for (int mix = 1; mix <= 3; ++mix) {
          const WorksheetOptions options = Options(pk, type, nk, mix, 40);
          SCOPED_TRACE(Trace(options));
          const std::uint32_t seed = static_cast<std::uint32_t>(pk * 37 + type * 11 + nk * 3 + mix);
          const auto sheet = MakeWorksheetQuestions(options, Data().ions, seed);
          for (const std::string& line : Lines(MakeWorksheet(options, Data().ions, seed, true)))
            EXPECT_LE(Columns(line), 80u) << line;
          const std::vector<std::string> lines =
              Lines(MakeWorksheet(options, Data().ions, seed, false));
          std::vector<std::string> shown, key;
          bool inKey = false;
          size_t lineEnd = 0;
          for (const std::string& line : lines) {
            if (line == "ANSWER KEY") {
              inKey = true;
              continue;
            }
            const auto question = QuestionLine(line);
            if (!inKey && question) {
              EXPECT_EQ(question->first, std::to_string(shown.size() + 1));
              shown.push_back(question->second);
              if (lineEnd == 0) lineEnd = line.size();
              EXPECT_EQ(line.size(), lineEnd) << "answer lines end in one column";
            } else if (inKey && !line.empty()) {
              const std::string number = std::to_string(key.size() + 1) + ". ";
              if (line.rfind(number, 0) == 0) {
                key.push_back(line.substr(number.size()));
              } else {
                const std::string indent(std::to_string(key.size()).size() + 2, ' ');
                ASSERT_FALSE(key.empty()) << line;
                ASSERT_EQ(line.rfind(indent, 0), 0u) << "not indented: " << line;
                key.back() += " " + line.substr(indent.size());
              }
            }
          }
          ASSERT_EQ(shown.size(), 40u);
          ASSERT_EQ(key.size(), 40u);
          for (size_t i = 0; i < 40; ++i) {
            EXPECT_EQ(shown[i], sheet[i].shown);
            EXPECT_EQ(key[i], KeyEntry(sheet[i]));
          }
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST(Worksheet, SameOptionsAndSeedGiveTheSameOutputInEveryFormat) {
  for (const NamedChoice<SheetFormat>& format : kSheetFormats) {
    SCOPED_TRACE(format.name);
    WorksheetOptions options = Options(3, 2, 6, 1, 40, format.value);
    options.versions = 2;
    const std::string sheet = MakeWorksheet(options, Data().ions, 77, true);
    EXPECT_EQ(MakeWorksheet(options, Data().ions, 77, true), sheet);
    EXPECT_NE(MakeWorksheet(options, Data().ions, 78, true), sheet);
  }
  // A shorter sheet is the start of a longer one with the same seed.
  const auto first = MakeWorksheetQuestions(Options(3, 2, 6, 1, 13), Data().ions, 77);
  const auto longer = MakeWorksheetQuestions(Options(3, 2, 6, 1, 40), Data().ions, 77);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].shown, longer[i].shown);
}

// Real compounds only: every selection's sheet of 40 asks no pairing it
// leaves out and is full; a selection thinned below a set makes shorter sets,
// each with no positive ion twice; the command that makes it again says --real.
TEST(Worksheet, RealCompoundsOnlySheetsAreFullAndAskNothingLeftOut) {
  std::shared_ptr<const RealCompounds> realOnly;
  ASSERT_TRUE(LoadRealCompoundsOnly(Data().ions, realOnly).IsOk());
  for (int pk = 1; pk <= 3; ++pk) {
    for (int type = pk == 1 ? 3 : 1; type <= (pk == 1 ? 3 : 5); ++type) {
      for (int nk = 1; nk <= 6; ++nk) {
        WorksheetOptions options = Options(pk, type, nk, 1, 40);
        options.realCompounds = realOnly;
        SCOPED_TRACE(Trace(options));
        const SelectionSettings settings = WorksheetSettings(options);
        const int most = std::min(kSheetSetSize, MostQuestionsInASet(Data().ions, settings));
        const auto sheet = MakeWorksheetQuestions(options, Data().ions, 500 + pk * 60 + nk);
        ASSERT_EQ(sheet.size(), 40u);
        std::set<std::string> cations;  // of the set's questions that the drill asks
        for (size_t k = 0; k < sheet.size(); ++k) {
          const QuestionRecord& q = sheet[k].record;
          EXPECT_FALSE(realOnly->LeavesOut(settings.questionType, q.positiveIndex, q.stateSelector,
                                           q.negativeIndex))
              << q.formula;
          if (q.number == 1) cations.clear();
          // A question in the place of a compound asked again may bring a
          // positive ion back in its set, where the version has asked every
          // compound of the ions left to it.
          if (!sheet[k].replaced) {
            EXPECT_TRUE(cations.insert(q.cationKey).second) << q.cationKey;
          }
          EXPECT_EQ(q.number, static_cast<int>(k) % most + 1) << "question " << k + 1;
        }
        if (HasFailure()) return;
      }
    }
  }
  WorksheetOptions options = Options(2, 3, 4, 1, 40);
  options.realCompounds = realOnly;
  const std::string text = MakeWorksheet(options, Data().ions, 5, false);
  EXPECT_TRUE(Contains(text, "--count 40 --seed 5 --real")) << text;
  EXPECT_FALSE(Contains(MakeWorksheet(Options(2, 3, 4, 1, 40), Data().ions, 5, false), "--real"));
}

std::shared_ptr<const ChemistryNotes> BuiltInNotes() {
  auto notes = std::make_shared<ChemistryNotes>();
  EXPECT_TRUE(LoadBuiltInNotes(Data().ions, *notes).IsOk());
  return notes;
}

// The key marks what only a convention of the drill's takes, with the note
// under the question: the whole compound's (boron), the spelling of the names
// only (aluminum, not the formula), and a formula that is not the compound's
// (mercury(I), its formula only, and not where it comes out right, Hg2SO4;
// borane, whose NAME question shows the formula, under boron's own). A misnamed name is no
// convention (hydrogen sulfate for H2SO4). Every NAME answer knows which name
// it is.
TEST(Worksheet, TheKeyMarksWhatOnlyTheDrillsConventionsTake) {
  struct Case {
    const char* positive;
    StateSelector state;
    const char* negative;
    Direction direction;
    std::vector<std::string> marked, unmarked;  // answers on the key
    bool noted;                                 // a convention's line under it
  };
  using D = Direction;
  const Case cases[] = {
      {"sodium", kSingleState, "chloride", D::kNameAsked, {}, {"sodium chloride"}, false},
      {"aluminum", kSingleState, "sulfate", D::kNameAsked, {"aluminum sulfate"}, {}, true},
      {"aluminum", kSingleState, "sulfate", D::kFormulaAsked, {}, {"Al2(SO4)3"}, true},
      {"hydrogen",
       kSingleState,
       "sulfate",
       D::kNameAsked,
       {},
       {"hydrogen sulfate", "sulfuric acid"},
       false},
      {"boron", kSingleState, "phosphate", D::kFormulaAsked, {"BPO4"}, {}, true},
      {"boron", kSingleState, "hydride", D::kNameAsked, {"boron hydride"}, {}, true},
      {"mercury", kLowerState, "chloride", D::kFormulaAsked, {"HgCl"}, {}, true},
      {"mercury", kLowerState, "chloride", D::kNameAsked, {}, {"mercury(I) chloride"}, true},
      {"mercury", kLowerState, "sulfate", D::kFormulaAsked, {}, {"Hg2SO4"}, false},
  };
  const IonTables& t = Data().ions;
  std::vector<bool> found(std::size(cases));
  for (int pk = 1; pk <= 2; ++pk) {
    for (int nk = 1; nk <= 2; ++nk) {
      for (int mix = 2; mix <= 3; ++mix) {
        WorksheetOptions options = Options(pk, 3, nk, mix, 40);
        options.notes = BuiltInNotes();
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
          for (const WorksheetQuestion& w : MakeWorksheetQuestions(options, t, seed)) {
            const QuestionRecord& q = w.record;
            for (const KeyAnswer& a : w.answers)
              EXPECT_EQ(a.slot.has_value(), q.direction == D::kNameAsked) << a.text;
            for (size_t k = 0; k < std::size(cases); ++k) {
              const Case& c = cases[k];
              if (q.positiveIndex != testing::PositiveEntry(t, c.positive) ||
                  q.stateSelector != c.state ||
                  q.negativeIndex != testing::NegativeEntry(t, c.negative) ||
                  q.direction != c.direction)
                continue;
              found[k] = true;
              SCOPED_TRACE(std::string(c.positive) + " " + c.negative);
              const auto markOf = [&w](const std::string& text) -> std::optional<bool> {
                for (const KeyAnswer& a : w.answers)
                  if (a.text == text) return a.byConvention;
                return std::nullopt;
              };
              for (const std::string& text : c.marked) EXPECT_EQ(markOf(text), true) << text;
              for (const std::string& text : c.unmarked) EXPECT_EQ(markOf(text), false) << text;
              EXPECT_EQ(!w.conventionNotes.empty(), c.noted);
            }
          }
        }
      }
    }
  }
  for (size_t k = 0; k < std::size(cases); ++k)
    EXPECT_TRUE(found[k]) << "no sheet asked " << cases[k].positive << " " << cases[k].negative;

  // Printed: the mark after the answer, the note's line under it, and what
  // the mark means at the head of the key; nothing of it without the notes.
  WorksheetOptions options = Options(1, 3, 2, 1, 40);
  const std::string plain = MakeWorksheet(options, t, 3, false);
  options.notes = BuiltInNotes();
  for (const SheetFormat format : {SheetFormat::kText, SheetFormat::kHtml}) {
    options.format = format;
    const std::string marked = MakeWorksheet(options, t, 3, false);
    EXPECT_TRUE(Contains(marked, ConventionMarkNote().substr(0, 20))) << marked;
    EXPECT_TRUE(Contains(marked, "* the drill accepts only the North American spelling"));
    if (format == SheetFormat::kText) {
      for (const std::string& line : Lines(marked)) EXPECT_LE(Columns(line), 80u) << line;
    }
  }
  EXPECT_FALSE(Contains(plain, "North American"));
  EXPECT_FALSE(Contains(plain, "*"));
}

// A key of real compounds only lists the right names it takes, unmarked: the
// spelling the aluminum convention leaves aside, whose note it then does not
// give, and IUPAC's prefix names beside the marked name of a convention.
TEST(Worksheet, ARealSheetsKeyListsTheRightNamesItTakesUnmarked) {
  struct Case {
    const char* positive;
    StateSelector state;
    const char* negative;
    int positiveKind, type;
    std::vector<std::string> marked, unmarked, absent;
    bool noted;
  };
  const Case cases[] = {
      {"aluminum",
       kSingleState,
       "sulfate",
       1,
       3,
       {},
       {"aluminum sulfate", "aluminium sulfate", "aluminium sulphate"},
       {},
       false},
      {"boron",
       kSingleState,
       "fluoride",
       1,
       3,
       {"boron fluoride"},
       {"boron trifluoride"},
       {},
       true},
      {"carbon",
       kUpperState,
       "oxide",
       2,
       1,
       {},
       {"carbon(IV) oxide", "carbon dioxide"},
       {"carbonic oxide"},
       false},
  };
  std::shared_ptr<const RealCompounds> realOnly;
  ASSERT_TRUE(LoadRealCompoundsOnly(Data().ions, realOnly).IsOk());
  const IonTables& t = Data().ions;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.positive) + " " + c.negative);
    WorksheetOptions options =
        Options(c.positiveKind, c.type, c.negative == std::string("sulfate") ? 2 : 1, 2, 40);
    options.realCompounds = realOnly;
    options.notes = BuiltInNotes();
    bool found = false;
    for (std::uint32_t seed = 1; seed <= 60 && !found; ++seed) {
      for (const WorksheetQuestion& w : MakeWorksheetQuestions(options, t, seed)) {
        const QuestionRecord& q = w.record;
        if (q.positiveIndex != testing::PositiveEntry(t, c.positive) ||
            q.stateSelector != c.state || q.negativeIndex != testing::NegativeEntry(t, c.negative))
          continue;
        found = true;
        const auto markOf = [&w](const std::string& text) -> std::optional<bool> {
          for (const KeyAnswer& a : w.answers)
            if (a.text == text) return a.byConvention;
          return std::nullopt;
        };
        for (const std::string& text : c.marked) EXPECT_EQ(markOf(text), true) << text;
        for (const std::string& text : c.unmarked) EXPECT_EQ(markOf(text), false) << text;
        for (const std::string& text : c.absent) EXPECT_EQ(markOf(text), std::nullopt) << text;
        EXPECT_EQ(!w.conventionNotes.empty(), c.noted);
      }
    }
    EXPECT_TRUE(found) << "no sheet asked it";
  }
}

// Versions: A from the seed given, each next one from 1000 more, counted on
// past the largest seed; each version's questions are the sheet of its seed.
TEST(Worksheet, VersionsComeFromSeedsDerivedFromTheOneGiven) {
  EXPECT_EQ(VersionSeed(5, 0), 5u);
  EXPECT_EQ(VersionSeed(5, 3), 3005u);
  EXPECT_EQ(VersionSeed(4294967295u, 1), 999u);
  WorksheetOptions options = Options(2, 3, 6, 1, 20);
  options.versions = kSheetMaxVersions;
  const Worksheet sheet = MakeWorksheetVersions(options, Data().ions, 4294966000u);
  ASSERT_EQ(sheet.versions.size(), 4u);
  std::set<std::string> sets;
  for (const SheetVersion& version : sheet.versions) {
    EXPECT_EQ(version.seed, VersionSeed(4294966000u, version.index));
    const auto alone = MakeWorksheetQuestions(options, Data().ions, version.seed);
    std::string shown;
    for (size_t i = 0; i < alone.size(); ++i) {
      EXPECT_EQ(version.questions.at(i).shown, alone[i].shown);
      shown += alone[i].shown + "|";
    }
    sets.insert(shown);
  }
  EXPECT_EQ(sets.size(), 4u) << "two versions ask the same questions";
}

// The pages of each part and format, in order: each version's questions, then
// its key. Questions pages carry the version's label, never a seed or the
// command; the key carries every version's seed and the command.
TEST(Worksheet, StudentPagesCarryTheVersionAndNoSeed) {
  constexpr std::uint32_t kSeed = 987654321;
  const std::string seeds[] = {"987654321", "987655321"};
  for (const SheetFormat format : {SheetFormat::kText, SheetFormat::kHtml}) {
    for (const NamedChoice<SheetPart>& part : kSheetParts) {
      SCOPED_TRACE(std::string(format == SheetFormat::kText ? "text " : "html ") + part.name);
      WorksheetOptions options = Options(3, 3, 6, 1, 12, format);
      options.versions = 2;
      options.part = part.value;
      const std::string out = MakeWorksheet(options, Data().ions, kSeed, false);
      // The pages in order, cut where each key and each version's questions begin.
      const std::string keyMark =
          format == SheetFormat::kText ? "\nANSWER KEY\n" : "<h2>ANSWER KEY";
      const std::string pageMark = format == SheetFormat::kText ? "\f" : "<table class=\"sheet";
      std::vector<std::string> pages;
      for (size_t at = out.find(pageMark); at != std::string::npos;) {
        const size_t next = out.find(pageMark, at + 1);
        pages.push_back(out.substr(at, next == std::string::npos ? next : next - at));
        at = next;
      }
      if (format == SheetFormat::kText) pages.insert(pages.begin(), out.substr(0, out.find('\f')));
      std::vector<std::string> kinds;
      for (size_t p = 0; p < pages.size(); ++p) {
        const std::string& page = pages[p];
        const bool key = Contains(page, keyMark);
        kinds.push_back(std::string(key ? "key " : "sheet ") +
                        (Contains(page, "Version A") ? "A" : "B"));
        const int version = kinds.back().back() - 'A';
        for (int v = 0; v < 2; ++v) {
          if (!key || v == version) {
            EXPECT_EQ(Contains(page, seeds[v]), key) << page;
          }
        }
        EXPECT_EQ(Contains(page, "--worksheet"), key) << page;
        EXPECT_EQ(Contains(page, "Name "), !key) << page;
      }
      const std::vector<std::string> expected =
          part.value == SheetPart::kSheet ? std::vector<std::string>{"sheet A", "sheet B"}
          : part.value == SheetPart::kKey
              ? std::vector<std::string>{"key A", "key B"}
              : std::vector<std::string>{"sheet A", "key A", "sheet B", "key B"};
      EXPECT_EQ(kinds, expected);
      if (format == SheetFormat::kHtml) {
        EXPECT_FALSE(Contains(out.substr(0, out.find("<table")), seeds[0])) << "the page's title";
      }
    }
  }
}

// What the instructions say is right agrees with what the judge takes: a
// sheet names the Stock names, the -ous/-ic names, the prefix names and the
// acid names exactly when its keys hold such names (looked for in up to five
// seeds' four versions of 40 questions); with only one-charge ions it names
// no system, and with no name asked it says nothing of names.
TEST(Worksheet, InstructionsSayWhichNamesTheJudgeTakes) {
  const IonTables& t = Data().ions;
  for (int pk = 1; pk <= 3; ++pk) {
    for (int type = 1; type <= 5; ++type) {
      for (int nk = 1; nk <= 6; ++nk) {
        for (int mix = 1; mix <= 3; ++mix) {
          WorksheetOptions options = Options(pk, type, nk, mix, 40);
          options.versions = kSheetMaxVersions;
          SCOPED_TRACE(Trace(options));
          std::string said;
          for (const std::string& sentence : SheetInstructions(WorksheetSettings(options)))
            said += sentence + " ";
          const bool claimsStock = Contains(said, "Stock name");
          const bool claimsOusIc = Contains(said, "-ous/-ic name");
          const bool claimsPrefix = Contains(said, "prefix");
          const bool claimsAcid = Contains(said, "acid");
          bool stock = false, ousIc = false, prefix = false, acid = false, named = false;
          for (std::uint32_t seed = 11; seed <= 15; ++seed) {
            for (const SheetVersion& version : MakeWorksheetVersions(options, t, seed).versions) {
              for (const WorksheetQuestion& w : version.questions) {
                const QuestionRecord& q = w.record;
                if (q.direction != Direction::kNameAsked) continue;
                named = true;
                const auto listed = [&w](const std::string& name) {
                  return std::any_of(w.answers.begin(), w.answers.end(),
                                     [&name](const KeyAnswer& a) { return a.text == name; });
                };
                const bool hydrogen = t.positive[q.positiveIndex].symbol == "H";
                if (HasTwoStates(q)) {
                  stock = stock || listed(q.names[0]);
                  ousIc = ousIc || listed(q.names[q.stateSelector]);
                }
                prefix = prefix || (!hydrogen && !q.names[3].empty() && listed(q.names[3]));
                acid = acid || (hydrogen && !q.names[3].empty() && listed(q.names[3]));
              }
            }
            if (stock == claimsStock && ousIc == claimsOusIc && prefix == claimsPrefix &&
                acid == claimsAcid)
              break;
          }
          EXPECT_EQ(named, mix != 3);
          if (!named) {
            EXPECT_EQ(said, DirectionSentence(Mix::kNamesToFormulas) + " ");
            continue;
          }
          EXPECT_EQ(claimsStock, stock) << said;
          EXPECT_EQ(claimsOusIc, ousIc) << said;
          EXPECT_EQ(claimsPrefix, prefix) << said;
          EXPECT_EQ(claimsAcid, acid) << said;
          EXPECT_EQ(Contains(said, "no name takes a Roman numeral"), pk == 1) << said;
          // The menus' codes are not the sheet's words.
          const std::string text = MakeWorksheet(options, t, 11, false);
          for (const std::string& menu : Data().menus.questionTypes)
            EXPECT_FALSE(Contains(text, menu.substr(0, 10))) << menu;
          if (HasFailure()) return;
        }
      }
    }
  }
}

// A text sheet in a UTF-8 locale shows subscripts as the screen does; in any
// other locale it is plain ASCII with plain digits.
TEST(Worksheet, SubscriptsByLocale) {
  const WorksheetOptions options = Options(2, 3, 6, 1, 20);
  const auto sheet = MakeWorksheetQuestions(options, Data().ions, 9);
  const std::string utf8 = MakeWorksheet(options, Data().ions, 9, true);
  const std::string plain = MakeWorksheet(options, Data().ions, 9, false);
  for (char c : plain) EXPECT_LT(static_cast<unsigned char>(c), 128) << "not ASCII";
  for (size_t i = 0; i < sheet.size(); ++i) {
    const std::string n = std::to_string(i + 1) + ". ";
    const std::string& formula = sheet[i].record.formula;
    if (sheet[i].record.direction == Direction::kNameAsked) {
      EXPECT_TRUE(Contains(utf8, "\n" + n + Lowered(formula) + " ")) << formula;
      EXPECT_TRUE(Contains(plain, "\n" + n + formula + " ")) << formula;
    } else {
      EXPECT_TRUE(Contains(utf8, "\n" + n + Lowered(formula) + "\n")) << formula;
      EXPECT_TRUE(Contains(plain, "\n" + n + formula + "\n")) << formula;
    }
  }
  EXPECT_TRUE(Contains(utf8, "\xE2\x82\x82"));  // a subscript two
}

TEST(Worksheet, HtmlPage) {
  const WorksheetOptions options = Options(3, 3, 6, 1, 25, SheetFormat::kHtml);
  const auto sheet = MakeWorksheetQuestions(options, Data().ions, 31);
  const std::string html = MakeWorksheet(options, Data().ions, 31, false);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_TRUE(Contains(html, "<meta charset=\"utf-8\">"));
  EXPECT_TRUE(Contains(html, "@page"));
  // The header heads both tables, so that it is printed on every page; the
  // key's table starts a page of its own.
  size_t heads = 0;
  for (size_t at = html.find("<thead>"); at != std::string::npos; at = html.find("<thead>", at + 1))
    ++heads;
  EXPECT_EQ(heads, 2u);
  EXPECT_TRUE(Contains(html, "table.page { break-before: page;"));
  EXPECT_TRUE(Contains(html, "<table class=\"sheet key page\">"));
  EXPECT_LT(html.find("<table class=\"sheet questions\">"), html.find("ANSWER KEY"));
  // Subscripts as <sub>; every question with a ruled line, every answer in the
  // key (the acetate forms after the first in the "also" part).
  for (size_t i = 0; i < sheet.size(); ++i) {
    std::string formula;
    for (char c : sheet[i].record.formula) {
      const bool digit = c >= '0' && c <= '9';
      const bool inSub =
          formula.size() >= 6 && formula.compare(formula.size() - 6, 6, "</sub>") == 0;
      if (digit && inSub)
        formula.insert(formula.size() - 6, 1, c);  // one <sub> for a run of digits
      else
        formula += digit ? "<sub>" + std::string(1, c) + "</sub>" : std::string(1, c);
    }
    const std::string n = "<td class=\"n\">" + std::to_string(i + 1) + ".</td>";
    if (sheet[i].record.direction == Direction::kNameAsked) {
      EXPECT_TRUE(Contains(html, n + "<td><div class=\"qa\"><div class=\"q\">" + formula +
                                     "</div><div class=\"line\"></div></div></td>"))
          << formula;
    } else {
      EXPECT_TRUE(Contains(html, n + "<td class=\"a\">" + formula)) << formula;
      EXPECT_EQ(Contains(html, n + "<td class=\"a\">" + formula + "</td>"),
                sheet[i].answers.size() == 1)
          << formula;
    }
  }
  EXPECT_FALSE(Contains(html, "\xE2\x82"));  // no subscript characters in the page
}

// The drill with the same seed and selections asks the sheet's questions: a
// class given a seed works the set whose key the teacher printed, and a second
// quiz set of ten, after the exit question's "no", asks questions 11 to 20;
// with real compounds only, a selection it thins does the same in the shorter
// sets that the count field offers. Where the drill asks a compound of the
// sheet again (seed 314: PbF2 as questions 10 and 16), and only there, the
// sheet asks another, and the drill goes on with the sheet's questions.
TEST(Worksheet, TheDrillWithTheSameSeedAsksTheSheetsQuestionsSetBySet) {
  std::shared_ptr<const RealCompounds> realOnly;
  ASSERT_TRUE(LoadRealCompoundsOnly(Data().ions, realOnly).IsOk());
  struct Case {
    WorksheetOptions options;
    std::shared_ptr<const RealCompounds> realCompounds;
    std::uint32_t seed;
  };
  const Case cases[] = {{Options(3, 4, 6, 1, 20), nullptr, 2024},
                        {Options(2, 3, 4, 1, 20), realOnly, 2024},
                        {Options(3, 3, 6, 1, 20), nullptr, 314}};
  int replaced = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(Trace(c.options) + " seed " + std::to_string(c.seed));
    WorksheetOptions options = c.options;
    options.realCompounds = c.realCompounds;
    const auto sheet = MakeWorksheetQuestions(options, Data().ions, c.seed);
    const int setSize = SheetSetSize(WorksheetSettings(options), Data().ions);
    testing::Rig rig(c.seed);
    rig.LoadData(true);
    rig.s.settings = WorksheetSettings(options);
    rig.s.settings.questionCount = setSize;  // as the count field offers it
    rig.s.settings.quiz = true;
    for (int i = 0; i < setSize; ++i) rig.term.Press(" ");
    rig.term.Press("\r");  // leaves the review list
    rig.term.Press("n");   // stays in the program
    for (int i = 0; i < setSize; ++i) rig.term.Press(" ");
    std::vector<SetLedger> sets;
    rig.Run([&] {
      ASSERT_EQ(StartSet(rig.s), Next::kExitQuestion);
      sets.push_back(rig.s.ledger);
      ASSERT_EQ(ExitQuestion(rig.s), Next::kMenus);
      StartSet(rig.s);  // ends in the second set's review list
    });
    sets.push_back(rig.s.ledger);
    ASSERT_EQ(sets.size(), 2u);
    std::set<std::string> drillAsked;  // the formulas of the drill's questions so far
    for (int set = 0; set < 2; ++set) {
      for (int i = 1; i <= setSize; ++i) {
        const WorksheetQuestion& w = sheet[set * setSize + i - 1];
        SCOPED_TRACE("question " + std::to_string(set * setSize + i));
        // The question's formula: shown by a NAME question, the answer to a
        // FORMULA one (a question put in another's place keeps its direction).
        const std::string& formula = w.record.direction == Direction::kNameAsked
                                         ? sets[set].questionText[i]
                                         : sets[set].firstAnswer[i];
        EXPECT_EQ(w.replaced, !drillAsked.insert(formula).second) << formula;
        if (w.replaced) {
          ++replaced;
          EXPECT_NE(w.record.formula, formula);
          continue;
        }
        EXPECT_EQ(sets[set].questionText[i], w.shown);
        EXPECT_EQ(sets[set].firstAnswer[i], w.first);
        EXPECT_EQ(sets[set].secondAnswer[i], w.second);
      }
    }
  }
  EXPECT_GT(replaced, 0) << "no sheet asks a question in the place of the drill's";
}

// No compound twice in a version where the selections hold at least as many
// as it asks; where they hold fewer (real compounds only, two charges with
// the acid oxy-acid ions: 31), every one comes up, each as often as the
// others or once more.
TEST(Worksheet, NoVersionAsksACompoundTwiceWhereTheSelectionsHoldEnough) {
  std::shared_ptr<const RealCompounds> realOnly;
  ASSERT_TRUE(LoadRealCompoundsOnly(Data().ions, realOnly).IsOk());
  bool tooFew = false;
  for (const auto& realCompounds : {std::shared_ptr<const RealCompounds>(), realOnly}) {
    for (int pk = 1; pk <= 3; ++pk) {
      for (int nk = 1; nk <= 6; ++nk) {
        for (int mix : {1, 3}) {
          WorksheetOptions options = Options(pk, 3, nk, mix, kSheetMaxCount);
          options.realCompounds = realCompounds;
          options.versions = kSheetMaxVersions;
          SCOPED_TRACE(Trace(options) + (realCompounds ? " real" : ""));
          const int held = CompoundsHeld(WorksheetSettings(options), Data().ions);
          tooFew = tooFew || held < kSheetMaxCount;
          const Worksheet sheet = MakeWorksheetVersions(options, Data().ions, 40u + nk * 3u + pk);
          for (const SheetVersion& version : sheet.versions) {
            SCOPED_TRACE(VersionLabel(version.index));
            std::map<std::string, int> asked;
            for (const WorksheetQuestion& w : version.questions) ++asked[w.record.formula];
            EXPECT_EQ(static_cast<int>(asked.size()), std::min(kSheetMaxCount, held));
            const auto [least, most] = std::minmax_element(
                asked.begin(), asked.end(),
                [](const auto& a, const auto& b) { return a.second < b.second; });
            EXPECT_LE(most->second - least->second, 1)
                << most->first << " against " << least->first;
          }
          if (HasFailure()) return;
        }
      }
    }
  }
  EXPECT_TRUE(tooFew) << "no selection holds fewer compounds than a sheet asks";
}

// The key's first sentences, in the text and the HTML key alike: the seed
// sentence names the questions the drill with the seed does not ask, and a
// selection that holds fewer compounds than the sheet asks is said to.
TEST(Worksheet, TheKeySaysWhichQuestionsTheDrillAsksAndWhatComesAgain) {
  std::shared_ptr<const RealCompounds> realOnly;
  ASSERT_TRUE(LoadRealCompoundsOnly(Data().ions, realOnly).IsOk());
  struct Case {
    WorksheetOptions options;
    std::shared_ptr<const RealCompounds> realCompounds;
    std::uint32_t seed;
    const char* said;
  };
  const Case cases[] = {
      {Options(3, 3, 6, 1, 20), nullptr, 300,
       "20 questions. Version A: seed 300. In the drill, iondril --seed 300 with these selections "
       "asks these questions in sets of ten (see --seed in the man page)."},
      {Options(3, 3, 6, 1, 20), nullptr, 314,
       "asks these questions in sets of ten, except question 16, where it asks an earlier "
       "compound again (see --seed in the man page)."},
      {Options(3, 3, 6, 1, 40), nullptr, 316,
       "in sets of ten, except questions 22 and 33, where it asks earlier compounds again (see"},
      {Options(2, 3, 4, 1, 40), realOnly, 7,
       "40 questions. These selections hold only 31 compounds, so 9 questions ask one again. "
       "Version A: seed 7. In the drill, iondril --seed 7 --real with these selections asks "
       "these questions in sets of 6, except questions 9, 10, 15,"},
  };
  for (const Case& c : cases) {
    for (const SheetFormat format : {SheetFormat::kText, SheetFormat::kHtml}) {
      SCOPED_TRACE(Trace(c.options) + " seed " + std::to_string(c.seed));
      WorksheetOptions options = c.options;
      options.realCompounds = c.realCompounds;
      options.format = format;
      options.part = SheetPart::kKey;
      std::string key = MakeWorksheet(options, Data().ions, c.seed, false);
      std::replace(key.begin(), key.end(), '\n', ' ');
      EXPECT_TRUE(Contains(key, c.said)) << key.substr(0, 900);
      EXPECT_EQ(Contains(key, "hold only"), c.realCompounds != nullptr);
    }
  }
}

}  // namespace
}  // namespace iondril
