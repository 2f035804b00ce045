#include "sheets/sheet_words.h"

namespace iondril {

namespace {

bool SingleStateOnly(const SelectionSettings& s) {
  return s.positiveKind == PositiveKind::kSingleState;
}

// Whether hydrogen can be asked: a one-charge ion with the simple, oxy-acid
// or derivative ions.
bool HydrogenCanComeUp(const SelectionSettings& s) {
  const bool oneCharge = s.positiveKind != PositiveKind::kTwoState;
  const NegativeKind k = s.negativeKind;
  return oneCharge && (k == NegativeKind::kSimple || k == NegativeKind::kOxyAcid ||
                       k == NegativeKind::kDerivative || k == NegativeKind::kAll);
}

bool SimpleIonsCanComeUp(const SelectionSettings& s) {
  return s.negativeKind == NegativeKind::kSimple || s.negativeKind == NegativeKind::kAll;
}

// Whether an ion of one charge can come up beside those of two: BOTH, or
// ammonium, which the special and ALL kinds bring in.
bool OneChargeAmongTwo(const SelectionSettings& s) {
  if (s.positiveKind == PositiveKind::kBoth) return true;
  return s.positiveKind == PositiveKind::kTwoState &&
         (s.negativeKind == NegativeKind::kSpecial || s.negativeKind == NegativeKind::kAll);
}

const char* PositiveChoice(PositiveKind kind) {
  switch (kind) {
    case PositiveKind::kSingleState:
      return "with one charge";
    case PositiveKind::kTwoState:
      return "with two charges";
    case PositiveKind::kBoth:
    default:
      return "with one charge and with two";
  }
}

const char* NamesChoice(const SelectionSettings& s) {
  if (SingleStateOnly(s)) return "names of ions with one charge, with no numeral";
  switch (s.questionType) {
    case QuestionType::kStockOnly:
      return "Stock names (Roman numerals) only";
    case QuestionType::kStockJudgedBoth:
      return "Stock names; -ous/-ic names also right";
    case QuestionType::kBoth:
      return "Stock names or -ous/-ic names";
    case QuestionType::kOusIcJudgedBoth:
      return "-ous/-ic names; Stock names also right";
    case QuestionType::kOusIcOnly:
    default:
      return "-ous/-ic names only";
  }
}

const char* NegativeChoice(NegativeKind kind) {
  switch (kind) {
    case NegativeKind::kSimple:
      return "simple ions";
    case NegativeKind::kOxyAcid:
      return "oxy-acid ions";
    case NegativeKind::kDerivative:
      return "oxy-acid ions and their per-, -ite and hypo- ions";
    case NegativeKind::kAcidOxyAcid:
      return "acid oxy-acid ions";
    case NegativeKind::kSpecial:
      return "special compound ions";
    case NegativeKind::kAll:
    default:
      return "all kinds";
  }
}

const char* MixChoice(Mix mix) {
  switch (mix) {
    case Mix::kFormulasToNames:
      return "formulas to name";
    case Mix::kNamesToFormulas:
      return "names to write as formulas";
    case Mix::kBoth:
    default:
      return "formulas to name and names to write as formulas";
  }
}

const char* TypeSentence(QuestionType type) {
  switch (type) {
    case QuestionType::kStockOnly:
      return "Give the Stock name, with Roman numerals.";
    case QuestionType::kStockJudgedBoth:
      return "Give the Stock name, with Roman numerals; the -ous/-ic name is right too.";
    case QuestionType::kBoth:
      return "Give the Stock name, with Roman numerals, or the -ous/-ic name.";
    case QuestionType::kOusIcJudgedBoth:
      return "Give the -ous/-ic name; the Stock name, with Roman numerals, is right too.";
    case QuestionType::kOusIcOnly:
    default:
      return "Give the -ous/-ic name.";
  }
}

}  // namespace

std::array<SelectionLine, 4> SelectionLines(const SelectionSettings& s) {
  return {{{"Positive ions", PositiveChoice(s.positiveKind)},
           {"Names", NamesChoice(s)},
           {"Negative ions", NegativeChoice(s.negativeKind)},
           {"Questions", MixChoice(s.mix)}}};
}

std::string SelectionSummary(const SelectionSettings& s) {
  std::string summary;
  for (const SelectionLine& line : SelectionLines(s))
    summary += (summary.empty() ? "" : ", ") + std::string(line.topic) + " (" + line.choice + ")";
  return summary;
}

std::string DirectionSentence(Mix mix) {
  if (mix == Mix::kFormulasToNames) return "Write the name of each compound.";
  if (mix == Mix::kNamesToFormulas) return "Write the formula of each compound.";
  return "Write the name of each formula and the formula of each name.";
}

std::vector<std::string> NamingSentences(const SelectionSettings& s) {
  if (s.mix == Mix::kNamesToFormulas) return {};
  std::vector<std::string> sentences;
  if (SingleStateOnly(s)) {
    sentences.push_back("Each positive ion has only one charge, so no name takes a Roman numeral.");
  } else {
    sentences.push_back(TypeSentence(s.questionType));
    const bool prefixNames =
        s.questionType != QuestionType::kStockOnly && s.questionType != QuestionType::kOusIcOnly;
    if (prefixNames && SimpleIonsCanComeUp(s)) {
      sentences.push_back(
          "A compound of two non-metals may also be named with a number prefix on its second "
          "part (di-, tri-, ...).");
    }
    if (OneChargeAmongTwo(s))
      sentences.push_back("A positive ion with only one charge keeps its plain name.");
  }
  if (HydrogenCanComeUp(s)) {
    sentences.push_back(SimpleIonsCanComeUp(s)
                            ? "A compound of hydrogen may also be named as an acid, or as water."
                            : "A compound of hydrogen may also be named as an acid.");
  }
  return sentences;
}

std::vector<std::string> SheetInstructions(const SelectionSettings& s) {
  std::vector<std::string> sentences = {DirectionSentence(s.mix)};
  for (std::string& sentence : NamingSentences(s)) sentences.push_back(std::move(sentence));
  return sentences;
}

std::string QuizQuestionSentence(Direction direction, const std::string& shown) {
  if (direction == Direction::kNameAsked) return "Name the compound " + shown + ".";
  return "Write the formula of " + shown + ".";
}

std::string TypingHint(const SelectionSettings& s, Direction direction) {
  if (direction == Direction::kFormulaAsked)
    return "Type the numbers as plain digits, with no charges, as in C6H12O6.";
  if (SingleStateOnly(s) || s.questionType == QuestionType::kOusIcOnly) return "";
  return "Type a Roman numeral in brackets straight after the element, as in titanium(IV).";
}

std::string SecondTryHint(const QuestionRecord& q) {
  if (q.direction == Direction::kFormulaAsked) {
    return "Check the formula and the charge of each ion: the numbers must give as many "
           "positive charges as negative ones. Capitals count (CO is not Co).";
  }
  if (HasTwoStates(q)) {
    return "Check the name of each ion, and that the name gives the positive ion the charge "
           "the formula shows: the charges add up to zero.";
  }
  return "Check the name of each ion and how it ends (-ide, -ite, -ate).";
}

std::string KeyExactnessNote() {
  return "The drill takes an answer only as written here: names in small letters, formulas "
         "with their capitals and small letters (CO is not Co). It takes the sulphur "
         "spellings and every way of writing acetate, listed after \"also:\".";
}

std::string ConventionMarkNote() {
  return std::string("An answer marked ") + kConventionMark +
         " is taken only by a convention of the drill that textbooks do not share; a line "
         "that starts with " +
         kConventionMark + " under a question says what a chemist writes.";
}

namespace {

// "16", "9 and 16", "9, 16 and 34".
std::string NumbersText(const std::vector<size_t>& numbers) {
  std::string text;
  for (size_t k = 0; k < numbers.size(); ++k) {
    if (k > 0) text += k + 1 == numbers.size() ? " and " : ", ";
    text += std::to_string(numbers[k]);
  }
  return text;
}

// Which questions the drill with the version's seed does not ask: "" when it
// asks them all, else ", except question 16, where it asks an earlier
// compound again".
std::string DrillExceptions(const SheetVersion& version) {
  std::vector<size_t> replaced;
  for (size_t i = 0; i < version.questions.size(); ++i)
    if (version.questions[i].replaced) replaced.push_back(i + 1);
  if (replaced.empty()) return "";
  const bool one = replaced.size() == 1;
  return std::string(one ? ", except question " : ", except questions ") + NumbersText(replaced) +
         (one ? ", where it asks an earlier compound again"
              : ", where it asks earlier compounds again");
}

}  // namespace

std::string SeedSentence(const Worksheet& sheet, const SheetVersion& version) {
  const std::string number = std::to_string(version.seed);
  const std::string sets = sheet.setSize == kMostQuestions ? "ten" : std::to_string(sheet.setSize);
  const bool real = sheet.options.realCompounds != nullptr;
  return VersionLabel(version.index) + ": seed " + number + ". In the drill, iondril --seed " +
         number + (real ? " --real" : "") +
         " with these selections asks these questions in sets of " + sets +
         DrillExceptions(version) + " (see --seed in the man page).";
}

std::string RepeatSentence(const Worksheet& sheet, const SheetVersion& version) {
  const int repeated = RepeatedCompounds(version.questions);
  if (repeated == 0) return "";
  return "These selections hold only " + std::to_string(sheet.compounds) + " compounds, so " +
         std::to_string(repeated) + (repeated == 1 ? " question asks" : " questions ask") +
         " one again.";
}

std::string VersionLabel(int version) {
  return std::string("Version ") + VersionLetter(version);
}

char VersionLetter(int version) {
  return static_cast<char>('A' + version);
}

}  // namespace iondril
