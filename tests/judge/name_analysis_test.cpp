#include "judge/name_analysis.h"

#include <gtest/gtest.h>

#include "judge/analysis_fixture.h"
#include "judge/analysis_report.h"

namespace iondril {
namespace {

using analysis_testing::Compound;
using analysis_testing::kNameAsked;
using Lines = std::vector<std::string>;

struct NameCase {
  std::string answer;
  Compound compound;
  int questionType;
  float ratio;
  Lines messages;
};

Lines AnalyseName(const NameCase& c) {
  const IonTables ions = analysis_testing::BuiltInIons();
  QuestionRecord q = analysis_testing::Question(ions, c.compound, kNameAsked, c.answer);
  const AnalysisReport r =
      ComposeAnalysis(q, ions, {testing::Type(c.questionType), c.ratio, false, "^"});
  for (const Message& m : r.messages)
    for (const MessagePiece& piece : m) EXPECT_FALSE(piece.formula) << c.answer;
  return analysis_testing::Texts(r.messages);
}

TEST(NameAnalysis, MessagesOfTheRuleListsInTheirOrder) {
  using analysis_testing::kArsenicIIIOxide;
  using analysis_testing::kCopperIIChloride;
  using analysis_testing::kIronIIISulfate;
  using analysis_testing::kSodiumChloride;
  using analysis_testing::kSodiumOxide;
  const NameCase cases[] = {
      {"iron (III) sulfate", kIronIIISulfate, 3, 0.8f, {"NO SPACE between POSITIVE ION and (XX)"}},
      {"iron (III) sulfate", kIronIIISulfate, 3, 0.6f, {"NO SPACE between POSITIVE ION and (III)"}},
      {"iron(III)sulfate", kIronIIISulfate, 3, 0.6f, {"Needs a SPACE in front of COMPOUND ION"}},
      {"iron(II) sulfate", kIronIIISulfate, 3, 0.6f, {"OXIDATION STATE of POSITIVE ION (+3,+2)"}},
      {"iron(II) sulfate", kIronIIISulfate, 3, 0.8f, {"OXIDATION STATE of POSITIVE ION "}},
      {"iron III sulfate",
       kIronIIISulfate,
       3,
       0.6f,
       {"BRACKETS around the OXIDATION STATE (III)", "NO SPACE between POSITIVE ION and (III)"}},
      {"iron(III) sulfite",
       kIronIIISulfate,
       3,
       0.6f,
       {"COMPOUND ION NAME", "COMPOUND ION contains OXYGEN and ends with ATE"}},
      {"iron sulfate",
       kIronIIISulfate,
       3,
       0.4f,
       {"OXIDATION STATE of iron (+3,+2)", "BRACKETS around the OXIDATION STATE (III)"}},
      // An OUS/IC ending without a numeral: the OUS/IC list.
      {"ferrous sulfate",
       kIronIIISulfate,
       3,
       0.6f,
       {"POSITIVE ION NAME", "OXIDATION STATE of POSITIVE ION (ic,ous)"}},
      {"ferrous sulfate",
       kIronIIISulfate,
       3,
       0.3f,
       {"ferric NAME", "OXIDATION STATE of iron (ic,ous)"}},
      // A numeral was typed: the RN list.
      {"ferric(III) sulfate",
       kIronIIISulfate,
       3,
       0.6f,
       {"POSITIVE ION NAME", "DO NOT use both OUS/IC and RN methods at same time!"}},
      // TYPE 5 always takes the OUS/IC list.
      {"iron(III) sulfate",
       kIronIIISulfate,
       5,
       0.6f,
       {"POSITIVE ION NAME", "OXIDATION STATE of POSITIVE ION (ic,ous)",
        "OUS/IC name for POSITIVE ION is ferric", "Use the OUS/IC method ONLY in TYPE 5)"}},
      // TYPE 1 does not look for endings.
      {"ferric sulfate",
       kIronIIISulfate,
       1,
       0.6f,
       {"POSITIVE ION NAME", "OXIDATION STATE of POSITIVE ION (+3,+2)",
        "BRACKETS around the OXIDATION STATE (III)"}},
      {"sodium(I) chloride",
       kSodiumChloride,
       3,
       0.6f,
       {"Do NOT write POSITIVE ION OXIDATION STATE (+1 ONLY)"}},
      // A single-state ion goes to the RN list in TYPE 5 too.
      {"sodium(I) chloride",
       kSodiumChloride,
       5,
       0.6f,
       {"Do NOT write POSITIVE ION OXIDATION STATE (+1 ONLY)"}},
      {"sodium chlorate",
       kSodiumChloride,
       3,
       0.6f,
       {"NEGATIVE ION NAME", "NEGATIVE ION contains NO OXYGEN and ends with IDE"}},
      {"sodium chlorate",
       kSodiumChloride,
       3,
       0.9f,
       {"NEGATIVE ION NAME", "NEGATIVE ION contains NO OXYGEN"}},
      {"sodium oxate", kSodiumOxide, 3, 0.6f, {"NEGATIVE ION NAME"}},
      {"copper(two) chloride",
       kCopperIIChloride,
       3,
       0.9f,
       {"OXIDATION STATE of POSITIVE ION ", "Unable to INTERPRET '(two)'"}},
      {"iron tri sulfate",
       kIronIIISulfate,
       3,
       0.9f,
       {"OXIDATION STATE of POSITIVE ION ", "BRACKETS around the OXIDATION STATE ",
        "Unable to INTERPRET 'tri'"}},
      {"coper(II) chloride",
       kCopperIIChloride,
       3,
       0.9f,
       {"POSITIVE ION NAME", "NO SPACE between POSITIVE ION and (XX)"}},
      {"arsenic(III) oxide", analysis_testing::kArsenicIIIOxide, 3, 0.6f, {}},
      // The "ic" of the negative word is no IC ending of the positive word.
      {"iron(II) dichromate",
       analysis_testing::kIronIIIDichromate,
       3,
       0.6f,
       {"OXIDATION STATE of POSITIVE ION (+3,+2)"}},
      {"iron(III) sulfate*", kIronIIISulfate, 3, 0.6f, {}},
      {"ferric sulfate*", kIronIIISulfate, 3, 0.6f, {}},
  };
  for (const NameCase& c : cases)
    EXPECT_EQ(AnalyseName(c), c.messages)
        << c.answer << " type " << c.questionType << " ratio " << c.ratio;
}

// The ratio decides the words: names below 0.5, hints below 0.7, "(XX)" above
// 0.69, each compared in single precision.
TEST(NameAnalysis, TheSuccessRatioDecidesTheWords) {
  struct Case {
    float ratio;
    Lines messages;
  };
  const Case cases[] = {
      {0.49f, {"BRACKETS around the OXIDATION STATE (III)", "NO SPACE between iron and (III)"}},
      {20.0f / 40.0f,
       {"BRACKETS around the OXIDATION STATE (III)", "NO SPACE between POSITIVE ION and (III)"}},
      {0.69f,
       {"BRACKETS around the OXIDATION STATE (III)", "NO SPACE between POSITIVE ION and (III)"}},
      {25.0f / 36.0f,
       {"BRACKETS around the OXIDATION STATE (III)", "NO SPACE between POSITIVE ION and (XX)"}},
      {28.0f / 40.0f,
       {"BRACKETS around the OXIDATION STATE ", "NO SPACE between POSITIVE ION and (XX)"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AnalyseName({"iron III sulfate", analysis_testing::kIronIIISulfate, 3, c.ratio, {}}),
              c.messages)
        << c.ratio;
}

TEST(NameAnalysis, NoMoreThanFiveMessages) {
  // Wrong ion word, no numeral and no "(", an unreadable "irn" before the ")",
  // wrong negative word and ending, no blank before it: eight rules hold.
  const IonTables ions = analysis_testing::BuiltInIons();
  QuestionRecord q = analysis_testing::Question(ions, analysis_testing::kIronIIISulfate, kNameAsked,
                                                "irn)sulfide");
  AnswerParts parts;
  ParseNameAnswer(q, ions, QuestionType::kBoth, parts);
  AnalysisLabels labels;
  labels.negativeLabel = "COMPOUND ION";
  const std::vector<Message> all =
      AnalyseStockName(parts, ContextOf(q, ions, QuestionType::kBoth, 0.6f, false), labels);
  ASSERT_EQ(all.size(), 8u);

  q = analysis_testing::Question(ions, analysis_testing::kIronIIISulfate, kNameAsked,
                                 "irn)sulfide");
  const AnalysisReport r = ComposeAnalysis(q, ions, {QuestionType::kBoth, 0.6f, false, "^"});
  const Lines allTexts = analysis_testing::Texts(all);
  EXPECT_EQ(analysis_testing::Texts(r.messages), Lines(allTexts.begin(), allTexts.begin() + 5));
}

TEST(NameAnalysis, PartsOfTypedNames) {
  struct Case {
    std::string answer;
    Compound compound;
    int questionType;
    std::string positive, numeral, ousIc, negative, unread;
    int spaceFlags, open, close;
  };
  using analysis_testing::kIronIIISulfate;
  const Case cases[] = {
      {"iron(III) sulfate", kIronIIISulfate, 3, "iron", "(III)", "", "sulfate", "", 0, 1, 1},
      // A letter after the ion word belongs to it.
      {"irons(III) sulfate", kIronIIISulfate, 3, "irons", "(III)", "", "sulfate", "", 0, 1, 1},
      {"ferric sulfate", kIronIIISulfate, 3, "ferric", "", "ic", "sulfate", "", 0, 0, 0},
      {"ferric sulfate", kIronIIISulfate, 1, "ferric", "", "", "sulfate", "", 1, 0, 0},
      // An unclosed bracket: as many characters as the correct numeral has.
      {"iron(III sulfate", kIronIIISulfate, 3, "iron", "III", "", "sulfate", "", 0, 1, 0},
      // The word between the blanks wins over the characters before the bracket.
      {"iron III) sulfate", kIronIIISulfate, 3, "iron", "III)", "", "sulfate", "", 1, 0, 1},
      // The numeral before a lone ")" would begin before the first character.
      {"I) sulfate", kIronIIISulfate, 3, "I)", "", "", "sulfate", "", 1, 0, 1},
      {"iron((III)) sulfate", kIronIIISulfate, 3, "iron", "((III)", "", "sulfate", "", 0, 3, 3},
      // No blank between numeral and negative ion: the two are split apart.
      {"iron (III)sulfate", kIronIIISulfate, 3, "iron", "(III)", "", "sulfate", "", 3, 1, 1},
      {"", kIronIIISulfate, 3, "", "", "", "", "", 0, 0, 0},
  };
  const IonTables ions = analysis_testing::BuiltInIons();
  for (const Case& c : cases) {
    QuestionRecord q = analysis_testing::Question(ions, c.compound, kNameAsked, c.answer);
    AnswerParts p;
    ParseNameAnswer(q, ions, testing::Type(c.questionType), p);
    EXPECT_EQ(p.positivePart, c.positive) << c.answer;
    EXPECT_EQ(p.numeralPart, c.numeral) << c.answer;
    EXPECT_EQ(p.ousIcPart, c.ousIc) << c.answer;
    EXPECT_EQ(p.negativePart, c.negative) << c.answer;
    EXPECT_EQ(p.unreadPart, c.unread) << c.answer;
    EXPECT_EQ(p.spaceFlags, c.spaceFlags) << c.answer;
    EXPECT_EQ(p.openBrackets, c.open) << c.answer;
    EXPECT_EQ(p.closeBrackets, c.close) << c.answer;
    EXPECT_FALSE(p.diagnosticMode) << c.answer;
  }
}

}  // namespace
}  // namespace iondril
