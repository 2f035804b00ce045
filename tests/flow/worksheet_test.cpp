/*
 * Generates worksheets from the built-in ion tables and checks their questions, their header and
 * the text and HTML layouts. MakeWorksheetQuestions gives the questions for some options and a
 * seed, and MakeWorksheet turns the same arguments into a printed sheet, so the tests use the
 * first as the expected content of the second. This rests on the seed alone fixing the questions,
 * which has a test of its own. The last test plays the drill with a sheet's seed and compares its
 * ledger with the sheet.
 */
#include "flow/worksheet.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "chem/ion_tables.h"
#include "flow/practice_loop.h"
#include "support/questions.h"
#include "support/rig.h"
#include "text/text.h"

namespace iondril {
namespace {

// One shared set of tables, handed out as const. A test that needs other texts changes a copy, as
// HtmlEscapesEveryText does.
const LoadedData& Data() {
  return testing::BuiltInData();
}

// The four selections are menu lines counted from 1, while the menu texts they stand for are
// counted from 0: positive 1 is positiveKinds[0].
WorksheetOptions Options(int positive, int type, int negative, int mix, int count = 10,
                         SheetFormat format = SheetFormat::kText) {
  return {positive, type, negative, mix, count, format};
}

// Blank lines are kept as empty strings, so an index into the result is a line of the sheet. The
// newline that ends the text adds no entry.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The digits of a chemical text as the screen's subscript characters.
std::string Lowered(const std::string& text) {
  // Only ASCII digits are replaced, so going byte by byte is enough. One digit grows into several
  // bytes: a 2 becomes E2 82 82.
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
  // The positive ion at index monoCount is ammonium. It follows rules of its own, so the checks
  // below exempt it from the two-state rule and from the plain match of kind and class.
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
  // Ammonium may turn up only from the kSpecial line of the menu onwards, and never together with
  // an ion of the special class itself.
  if (ammonium) {
    EXPECT_GE(settings.negativeKind, NegativeKind::kSpecial);
    EXPECT_NE(q.negativeClass, NegativeClass::kSpecial);
  } else if (settings.negativeKind != NegativeKind::kAll) {
    EXPECT_EQ(q.negativeClass, static_cast<NegativeClass>(MenuLine(settings.negativeKind) - 1));
  }
  // An element must not meet itself: a positive ion with the symbol Cr would rule out a negative
  // one whose formula is CrO4.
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
    // Unused entries of `accepted` are empty and must not match, or an empty answer would pass as
    // correct.
    for (const std::string& a : q.accepted)
      if (!a.empty() && a == name) return true;
    return false;
  };
  if (q.direction == Direction::kNameAsked) {
    EXPECT_EQ(w.shown, q.formula);
    EXPECT_TRUE(accepted(w.first)) << w.first;
    // The second name is optional. When it is empty, the comparison of the two names still holds,
    // because the first has to be an accepted and therefore non-empty name.
    if (!w.second.empty()) {
      EXPECT_TRUE(accepted(w.second)) << w.second;
    }
    EXPECT_NE(w.first, w.second);
  } else {
    // A compound can have more than one name, and shownName tells which was put on the sheet. The
    // formula is the only answer in this direction, so there is no second one.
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
  // Runs through all 3 * 5 * 6 * 3 = 270 selections.
  for (int pk = 1; pk <= 3; ++pk) {
    for (int type = 1; type <= 5; ++type) {
      for (int nk = 1; nk <= 6; ++nk) {
        for (int mix = 1; mix <= 3; ++mix) {
          const WorksheetOptions options = Options(pk, type, nk, mix, 40);
          SCOPED_TRACE(Trace(options));
          const SelectionSettings settings = WorksheetSettings(options);
          // With the first positive kind the type is 3 whatever was asked for, so five of the
          // loop's types lead to the same setting there.
          EXPECT_EQ(MenuLine(settings.questionType), pk == 1 ? 3 : type);
          // Each selection number is a single digit, so the sum spells them out and no two
          // selections share a seed: 2, 4, 6, 1 gives 2461.
          const std::uint32_t seed =
              static_cast<std::uint32_t>(pk * 1000 + type * 100 + nk * 10 + mix);
          const std::vector<WorksheetQuestion> sheet =
              MakeWorksheetQuestions(options, Data().ions, seed);
          ASSERT_EQ(sheet.size(), 40u);
          std::set<Direction> directions;
          // The rules against repeats hold within ten questions, so both collections start empty
          // for each set, and an ion may come back in the next one.
          for (size_t set = 0; set < 4; ++set) {
            std::set<std::string> cations;
            std::vector<std::string> formulas;
            for (size_t k = set * 10; k < set * 10 + 10; ++k) {
              SCOPED_TRACE("question " + std::to_string(k + 1));
              const QuestionRecord& q = sheet[k].record;
              // The record counts within its set while k runs over the sheet: k = 13 lies in set 1
              // and must have number 13 - 10 + 1 = 4.
              EXPECT_EQ(q.number, static_cast<int>(k - set * 10 + 1));
              EXPECT_TRUE(cations.insert(q.cationKey).second) << q.cationKey;
              // The check works in one direction only: after "NaClO3" a "NaCl" would fail, but the
              // longer formula may follow the shorter one.
              for (const std::string& earlier : formulas)
                EXPECT_FALSE(Contains(earlier, q.formula)) << q.formula << " after " << earlier;
              formulas.push_back(q.formula);
              directions.insert(q.direction);
              CheckQuestion(sheet[k], settings);
            }
          }
          // Mix 1 asks both ways, and 40 questions must contain each direction at least once.
          // CheckQuestion covers the two one-way mixes.
          if (mix == 1) {
            EXPECT_EQ(directions.size(), 2u);
          }
          // Stops at the first selection that fails, so that one broken rule does not fill the
          // output for all the others.
          if (HasFailure()) return;
        }
      }
    }
  }
}

// A line "N. text", at least three blanks and at least 30 underscores, as N
// and the text.
std::optional<std::pair<std::string, std::string>> QuestionLine(const std::string& line) {
  const size_t dot = line.find(". ");
  // The number must be one or more digits right up to the first ". ", which turns away header
  // lines and text without a number.
  if (dot == 0 || dot == std::string::npos || line.find_first_not_of("0123456789") != dot)
    return std::nullopt;
  // The line is measured from its right end, so blanks inside a name do no harm. For "7. NaCl"
  // with three blanks before the underscores, dot is 1, textEnd is 7 and ruled is 10: the gap is 3
  // and the text is the 4 characters from offset 3.
  const size_t ruled = line.find_last_not_of('_') + 1;
  const size_t textEnd = line.find_last_not_of(' ', ruled - 1) + 1;
  if (line.size() - ruled < 30 || ruled - textEnd < 3 || textEnd <= dot + 2) return std::nullopt;
  return std::make_pair(line.substr(0, dot), line.substr(dot + 2, textEnd - dot - 2));
}

// The text sheet shows each question, blanks and an answer line, then the key
// with the review list's second name, for every selection.
TEST(Worksheet, TextSheetShowsTheQuestionsAndTheirKey) {
  // Twelve questions go past one set of ten, so this also shows that the printed numbers run on
  // instead of starting again at 1.
  for (int pk = 1; pk <= 3; ++pk) {
    for (int type = 1; type <= 5; ++type) {
      for (int nk = 1; nk <= 6; ++nk) {
        for (int mix = 1; mix <= 3; ++mix) {
          const WorksheetOptions options = Options(pk, type, nk, mix, 12);
          SCOPED_TRACE(Trace(options));
          const std::uint32_t seed = static_cast<std::uint32_t>(pk * 37 + type * 11 + nk * 3 + mix);
          const auto sheet = MakeWorksheetQuestions(options, Data().ions, seed);
          const std::vector<std::string> lines =
              Lines(MakeWorksheet(options, Data().menus, Data().ions, seed, false));
          std::vector<std::string> shown, key;
          bool inKey = false;
          size_t lineEnd = 0;
          for (const std::string& line : lines) {
            if (line == "ANSWER KEY") {
              inKey = true;
              continue;
            }
            const auto question = QuestionLine(line);
            // Before the key, lines that are not questions, such as the header, are passed over.
            // After it, every line with text must be the next numbered answer.
            if (!inKey && question) {
              EXPECT_EQ(question->first, std::to_string(shown.size() + 1));
              shown.push_back(question->second);
              // The first question sets the length for all later ones, so the blanks must make up
              // for texts of different length.
              if (lineEnd == 0) lineEnd = line.size();
              EXPECT_EQ(line.size(), lineEnd) << "answer lines end in one column";
            } else if (inKey && !line.empty()) {
              const std::string number = std::to_string(key.size() + 1) + ". ";
              // Searching backwards from position 0 can only match at the very start, so this
              // tests for a prefix.
              ASSERT_EQ(line.rfind(number, 0), 0u) << line;
              key.push_back(line.substr(number.size()));
            }
          }
          ASSERT_EQ(shown.size(), 12u);
          ASSERT_EQ(key.size(), 12u);
          for (size_t i = 0; i < 12; ++i) {
            EXPECT_EQ(shown[i], sheet[i].shown);
            EXPECT_EQ(key[i], sheet[i].second.empty() ? sheet[i].first
                                                      : sheet[i].first + " / " + sheet[i].second);
          }
          if (HasFailure()) return;
        }
      }
    }
  }
}

TEST(Worksheet, SameOptionsAndSeedGiveTheSameSheet) {
  for (const SheetFormat format : {SheetFormat::kText, SheetFormat::kHtml}) {
    const WorksheetOptions options = Options(3, 2, 6, 1, 40, format);
    const std::string sheet = MakeWorksheet(options, Data().menus, Data().ions, 77, true);
    EXPECT_EQ(MakeWorksheet(options, Data().menus, Data().ions, 77, true), sheet);
    EXPECT_NE(MakeWorksheet(options, Data().menus, Data().ions, 78, true), sheet);
    // A shorter sheet is the start of a longer one with the same seed.
    const auto first = MakeWorksheetQuestions(Options(3, 2, 6, 1, 13), Data().ions, 77);
    const auto longer = MakeWorksheetQuestions(options, Data().ions, 77);
    // Thirteen questions reach three into the second set, so the step from one set to the next is
    // compared as well.
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i].shown, longer[i].shown);
  }
}

// Type 5 is asked for together with positive kind 1, and both the header and the command must show
// the 3 that is really used. The seed is the largest 32-bit unsigned value, which would come out
// as -1 if it were printed as a signed number.
TEST(Worksheet, HeaderNamesTheSelectionsAndTheSeed) {
  const MenuText& menus = Data().menus;
  // MONO takes TYPE 3, as the menus do.
  const std::string text =
      MakeWorksheet(Options(1, 5, 4, 3, 7), menus, Data().ions, 4294967295u, false);
  const std::vector<std::string> lines = Lines(text);
  ASSERT_GE(lines.size(), 7u);
  EXPECT_EQ(lines[0], "BINARIUM WORKSHEET");
  EXPECT_EQ(lines[1], "KIND of POSITIVE IONS        " + menus.positiveKinds[0]);
  EXPECT_EQ(lines[2], "TYPE of QUESTION/EVALUATION  " + menus.questionTypes[2]);
  EXPECT_EQ(lines[3], "KIND of NEGATIVE IONS        " + menus.negativeKinds[3]);
  EXPECT_EQ(lines[4], "MIX of PRACTICE QUESTIONS    " + menus.mixes[2]);
  EXPECT_EQ(lines[5], "7 questions, seed 4294967295");
  EXPECT_EQ(lines[6],
            "Made again by: iondril --worksheet --positive 1 --type 3 --negative 4 --mix 3 "
            "--count 7 --seed 4294967295");
  EXPECT_TRUE(Contains(text, "\nWrite the formula of each compound.\n"));
  const std::string html =
      MakeWorksheet(Options(2, 5, 4, 2, 7, SheetFormat::kHtml), menus, Data().ions, 12, false);
  // The command of a text sheet ends with the seed, as the exact comparison above requires, so an
  // HTML sheet has to name its format to be made again.
  EXPECT_TRUE(Contains(html, "--format html"));
  EXPECT_TRUE(Contains(html, "Write the name of each compound."));
}

// A text sheet in a UTF-8 locale shows subscripts as the screen does; in any
// other locale it is plain ASCII with plain digits.
TEST(Worksheet, SubscriptsByLocale) {
  const WorksheetOptions options = Options(2, 3, 6, 1, 20);
  const auto sheet = MakeWorksheetQuestions(options, Data().ions, 9);
  const std::string utf8 = MakeWorksheet(options, Data().menus, Data().ions, 9, true);
  const std::string plain = MakeWorksheet(options, Data().menus, Data().ions, 9, false);
  // A plain char may be signed, and then bytes from 128 up would be negative and pass the test.
  // The cast prevents that.
  for (char c : plain) EXPECT_LT(static_cast<unsigned char>(c), 128) << "not ASCII";
  for (size_t i = 0; i < sheet.size(); ++i) {
    // Together with the newline put before it, the number matches only at the start of a line, so
    // "1. " is not found inside "11. ". A formula stands in the question when the name is asked
    // and is followed by padding; otherwise it is the whole answer in the key and ends its line.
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
  const std::string html = MakeWorksheet(options, Data().menus, Data().ions, 31, false);
  EXPECT_EQ(html.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_TRUE(Contains(html, "<meta charset=\"utf-8\">"));
  EXPECT_TRUE(Contains(html, "@page"));
  // The header heads both tables, so that it is printed on every page; the
  // key's table starts a page of its own.
  size_t heads = 0;
  for (size_t at = html.find("<thead>"); at != std::string::npos; at = html.find("<thead>", at + 1))
    ++heads;
  EXPECT_EQ(heads, 2u);
  EXPECT_TRUE(Contains(html, "table.key { break-before: page;"));
  EXPECT_TRUE(Contains(html, "<table class=\"sheet key\">"));
  EXPECT_LT(html.find("<table class=\"sheet questions\">"), html.find("ANSWER KEY"));
  // Subscripts as <sub>; every question with a ruled line, every answer in the key.
  for (size_t i = 0; i < sheet.size(); ++i) {
    std::string formula;
    // Rebuilds the expected markup, with a run of digits sharing one element. For "C12" the 1
    // opens and closes a subscript, and the 2 is then inserted before the 6 characters of the
    // closing tag, so both stand inside it. The size is tested first because the offset would wrap
    // around on a shorter string.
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
      EXPECT_TRUE(
          Contains(html, n + "<td class=\"q\">" + formula + "</td><td class=\"line\"></td>"))
          << formula;
    } else {
      EXPECT_TRUE(Contains(html, n + "<td class=\"a\">" + formula + "</td>")) << formula;
    }
  }
  EXPECT_FALSE(Contains(html, "\xE2\x82"));  // no subscript characters in the page
}

TEST(Worksheet, HtmlEscapesEveryText) {
  MenuText menus = Data().menus;
  // Entry 1 is the text of positive kind 2, which the options below select, so it gets into the
  // page header. The full comparison also catches escaping done twice, where the ampersand of an
  // escape would be escaped again.
  menus.positiveKinds[1] = "2) <b>MULTI</b> & \"both\" 'x'";
  const std::string html =
      MakeWorksheet(Options(2, 1, 1, 1, 3, SheetFormat::kHtml), menus, Data().ions, 1, false);
  EXPECT_FALSE(Contains(html, "<b>"));
  EXPECT_TRUE(Contains(html, "2) &lt;b&gt;MULTI&lt;/b&gt; &amp; &quot;both&quot; &#39;x&#39;"));
}

// The drill with the same seed and selections asks the sheet's questions: a
// class given a seed works the set whose key the teacher printed.
TEST(Worksheet, TheDrillWithTheSameSeedAsksTheSheetsQuestions) {
  const WorksheetOptions options = Options(3, 4, 6, 1, 10);
  const auto sheet = MakeWorksheetQuestions(options, Data().ions, 2024);
  // The generator of the drill gets the same seed as the sheet above; with another one the
  // questions would differ.
  testing::Rig rig(2024);
  rig.LoadData(true);
  rig.s.settings = WorksheetSettings(options);
  // Set after the settings are copied, which would overwrite it. In a quiz no answers need to be
  // typed: one Space for each of the ten pauses carries the set to its end.
  rig.s.settings.quiz = true;
  for (int i = 0; i < 10; ++i) rig.term.Press(" ");
  rig.Run([&] { StartSet(rig.s); });  // ends in the review list
  // The ledger counts from 1 and the sheet from 0, hence the shift by one.
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(rig.s.ledger.questionText[i], sheet[i - 1].shown) << i;
    EXPECT_EQ(rig.s.ledger.firstAnswer[i], sheet[i - 1].first) << i;
    EXPECT_EQ(rig.s.ledger.secondAnswer[i], sheet[i - 1].second) << i;
  }
}

}  // namespace
}  // namespace iondril
