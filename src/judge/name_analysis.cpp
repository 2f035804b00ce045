#include "judge/name_analysis.h"

#include "chem/help_level.h"
#include "judge/text_positions.h"
#include "text/text.h"

namespace iondril {

namespace {

Message Plain(const std::string& text) {
  return Message{MessagePiece{text, false}};
}

// The positive ion's text by form number: 0 name, 1 ousName, 2 icName (the
// names of the states), 3 symbol.
const std::string& PositiveForm(const PositiveIon& ion, int form) {
  if (form == 3) return ion.symbol;
  return NameInState(ion, static_cast<StateSelector>(form));
}

// A trailing blank on the positive word counts as a blank before the numeral.
void DropTrailingBlank(AnswerParts& parts) {
  if (parts.positivePart.empty() || parts.positivePart.back() != ' ') return;
  if (parts.spaceFlags == 0) parts.spaceFlags = 1;
  parts.positivePart.pop_back();
}

void DropLeadingBlank(std::string& text) {
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
}

// The words before the numeral: the positive word, by its expected form or by
// where the negative word starts.
void ReadPositiveWord(const std::string& answer, const PositiveIon& ion,
                      const NegativeIon& negative, bool twoStates, int form, int s1,
                      AnswerParts& parts) {
  const std::string& expected = PositiveForm(ion, form);
  if (FindText(answer, expected) == 1) {
    parts.positivePart = expected;
    parts.negativePart = After(answer, Length(expected));
    if (s1 != 0) {
      const std::string next = CharAt(answer, Length(expected) + 1);
      if (next == " ") {
        if (form == 0 && twoStates && parts.spaceFlags == 0) parts.spaceFlags = 1;
      } else if (!OneOf(next, "()IV")) {
        parts.positivePart += next;  // "irons" is not read as "iron"
      }
    }
    DropLeadingBlank(parts.negativePart);
    return;
  }
  const int p = FindText(answer, negative.name);
  if (p > 0) {
    parts.negativePart = FromPos(answer, p);
    parts.positivePart = Before(answer, p);
  }
  DropTrailingBlank(parts);
}

// Brackets, and the numeral they enclose; o1 and c1 are the first "(" and ")".
void ReadBrackets(const std::string& answer, const std::string& romanNumeral, AnswerParts& parts) {
  const int o1 = FindText(answer, "(");
  if (o1 > 0) {
    parts.openBrackets += 1;
    parts.positivePart = Before(answer, o1);
    if (FindText(answer, "(", o1 + 1) > 0) parts.openBrackets += 2;
  }
  DropTrailingBlank(parts);

  const int c1 = FindText(answer, ")");
  if (c1 > 0) {
    parts.closeBrackets += 1;
    if (FindText(answer, ")", c1 + 1) > 0) parts.closeBrackets += 2;
    parts.negativePart = After(answer, c1);
    DropLeadingBlank(parts.negativePart);
  }

  // The numeral's expected length without brackets.
  const int n = romanNumeral.empty() ? 2 : Length(romanNumeral) - 2;
  if (o1 > 0 && o1 < c1) {
    parts.numeralPart = Span(answer, o1, c1 - o1 + 1);
  } else if (o1 > 0 && c1 == 0) {
    parts.numeralPart = Span(answer, o1 + 1, n);
  } else if (o1 == 0 && c1 > 0 && c1 - n >= 1) {
    parts.numeralPart = Span(answer, c1 - n, n);
  }
}

// Without brackets the numeral is looked for by blanks: a short word between
// the first two, or one glued to the front of the negative ion's word, which
// is then split off.
void ReadNumeralByBlanks(const std::string& answer, const NegativeIon& negative, int s1,
                         AnswerParts& parts) {
  const int s2 = s1 > 0 ? FindText(answer, " ", s1 + 1) : 0;
  if (s2 > 0 && s2 - s1 < 8) {
    parts.negativePart = After(answer, s2);
    parts.numeralPart = Span(answer, s1 + 1, s2 - s1 - 1);
  }

  const int blank = FindText(parts.negativePart, " ");
  if (blank > 0 && blank < 8) {
    if (parts.numeralPart.empty()) parts.numeralPart = Before(parts.negativePart, blank);
    parts.negativePart = After(parts.negativePart, blank);
  }

  if (parts.negativePart != negative.name) {
    const int p = FindText(parts.negativePart, negative.name);
    if (p > 1) {
      if (parts.numeralPart.empty()) parts.numeralPart = Before(parts.negativePart, p);
      if (OneOf(CharAt(parts.negativePart, p - 1), "()IV"))
        parts.negativePart = FromPos(parts.negativePart, p);
    }
  }

  const int p = FindText(answer, parts.negativePart);
  if (p > 2 && CharAt(answer, p - 1) != " ") parts.spaceFlags += 2;

  if (!Contains(parts.numeralPart, "I") && !Contains(parts.numeralPart, "V")) {
    parts.unreadPart = parts.numeralPart;
    parts.numeralPart.clear();
  }
}

void ReadOusIcEnding(const PositiveIon& ion, QuestionType questionType, AnswerParts& parts) {
  if (AcceptsOusIcName(questionType)) {
    const std::string& word = parts.positivePart;
    if (Contains(word, "ous")) parts.ousIcPart = LastChars(word, 3) == "ous" ? "ous" : "";
    if (Contains(word, "ic")) parts.ousIcPart = LastChars(word, 2) == "ic" ? "ic" : "";
    // The "ic" of arsenic is part of the element's name when a numeral follows.
    if (!parts.numeralPart.empty() && LastChars(ion.name, 2) == "ic") parts.ousIcPart.clear();
  }
  if (!parts.numeralPart.empty() && !parts.ousIcPart.empty() &&
      (parts.spaceFlags == 1 || parts.spaceFlags == 3))
    parts.spaceFlags -= 1;
}

bool BelowNames(const AnalysisContext& c) {
  return c.successRatio < kHelpNamesBelow;
}
bool BelowHints(const AnalysisContext& c) {
  return c.successRatio < kHelpHintsBelow;
}

}  // namespace

void ParseNameAnswer(QuestionRecord& q, const IonTables& ions, QuestionType questionType,
                     AnswerParts& parts) {
  std::string& answer = q.answer;
  if (!answer.empty() && answer.back() == '*') {
    answer.pop_back();
    q.editPosition = Length(answer);
    parts.diagnosticMode = true;
  }
  const PositiveIon& ion = PositiveIonOf(ions, q.positiveIndex);
  const NegativeIon& negative = NegativeIonOf(ions, q.negativeIndex);
  const bool twoStates = HasTwoStates(q);

  parts.positivePart = answer;
  const int s1 = FindText(answer, " ");
  if (s1 > 1) {
    parts.positivePart = Before(answer, s1);
    parts.negativePart = After(answer, s1);
  }

  // The ending is looked for in the positive word only: the "ic" of
  // "dichromate" does not make "iron(III) dichromate" an IC name.
  int form = 0;
  if (twoStates && AcceptsOusIcName(questionType))
    form = (Contains(parts.positivePart, "ous") ? 1 : 0) +
           (Contains(parts.positivePart, "ic") ? 2 : 0);
  ReadPositiveWord(answer, ion, negative, twoStates, form, s1, parts);
  ReadBrackets(answer, q.romanNumeral, parts);
  ReadNumeralByBlanks(answer, negative, s1, parts);
  ReadOusIcEnding(ion, questionType, parts);
}

bool UsesOusIcAnalysis(const AnswerParts& parts, const AnalysisContext& c) {
  if (!HasTwoStates(c.question)) return false;
  return c.questionType == QuestionType::kOusIcOnly ||
         (parts.numeralPart.empty() && !parts.ousIcPart.empty());
}

std::optional<Message> CheckEnding(const AnswerParts& parts, const AnalysisContext& c,
                                   const AnalysisLabels& labels) {
  const std::string want = LastChars(c.negative.name, 3);
  const std::string got = LastChars(parts.negativePart, 3);
  std::string extra;
  if (want == "ide") {
    extra = " NO";
    if (Contains(c.negative.name, "oxide")) return std::nullopt;
  }
  if (got == want) return std::nullopt;
  std::string text = labels.negativeLabel + " contains" + extra + " OXYGEN";
  if (BelowHints(c)) text += " and ends with " + UpperCase(want);
  return Plain(text);
}

std::vector<Message> AnalyseStockName(const AnswerParts& parts, const AnalysisContext& c,
                                      AnalysisLabels& labels) {
  const PositiveIon& ion = c.positive;
  const QuestionRecord& q = c.question;
  const bool twoStates = HasTwoStates(q);
  labels.partWord = "NAME";
  labels.stateHint.clear();
  if (BelowNames(c)) {
    labels.positiveLabel = ion.name;
    labels.negativeLabel = c.negative.name;
  }
  if (BelowHints(c)) {
    labels.stateHint = "(+" + ChargeOf(ion, q.stateSelector);
    if (twoStates) labels.stateHint += ",+" + ChargeOf(ion, OtherState(q.stateSelector));
    labels.stateHint += ")";
  }

  std::vector<Message> out;
  if (parts.positivePart != ion.name)
    out.push_back(Plain(labels.positiveLabel + " " + labels.partWord));
  if (twoStates && parts.numeralPart != q.romanNumeral &&
      "(" + parts.numeralPart + ")" != q.romanNumeral)
    out.push_back(Plain("OXIDATION STATE of " + labels.positiveLabel + " " + labels.stateHint));
  if (twoStates && (parts.openBrackets == 0 || parts.closeBrackets == 0))
    out.push_back(Plain("BRACKETS around the OXIDATION STATE " +
                        (BelowHints(c) ? q.romanNumeral : std::string())));
  if (parts.closeBrackets != parts.openBrackets || parts.openBrackets > 1 ||
      parts.closeBrackets > 1)
    out.push_back(Plain("Improper BRACKETS usage"));
  if ((parts.spaceFlags == 1 || parts.spaceFlags == 3) && twoStates && !parts.numeralPart.empty())
    out.push_back(
        Plain("NO SPACE between " + labels.positiveLabel + " and " +
              (c.successRatio > kHelpNumeralAbove ? std::string("(XX)") : q.romanNumeral)));
  if (!twoStates && (!parts.numeralPart.empty() || !parts.ousIcPart.empty()))
    out.push_back(Plain("Do NOT write " + labels.positiveLabel + " OXIDATION STATE (+" +
                        ChargeOf(ion, kSingleState) + " ONLY)"));
  if (twoStates && !parts.ousIcPart.empty())
    out.push_back(Plain("DO NOT use both OUS/IC and RN methods at same time!"));
  if (parts.negativePart != c.negative.name)
    out.push_back(Plain(labels.negativeLabel + " " + labels.partWord));
  if (auto ending = CheckEnding(parts, c, labels)) out.push_back(*ending);
  if (parts.spaceFlags == 2 || parts.spaceFlags == 3)
    out.push_back(Plain("Needs a SPACE in front of " + labels.negativeLabel));
  if (!parts.unreadPart.empty())
    out.push_back(Plain("Unable to INTERPRET '" + parts.unreadPart + "'"));
  return out;
}

std::vector<Message> AnalyseOusIcName(const AnswerParts& parts, const AnalysisContext& c,
                                      AnalysisLabels& labels) {
  const PositiveIon& ion = c.positive;
  const StateSelector state = c.question.stateSelector;
  const std::string& stateName = NameInState(ion, state);
  const std::string& otherName = NameInState(ion, OtherState(state));
  const std::string ending = state == kLowerState ? "ous" : "ic";
  const int endingLength = Length(ending);
  const int otherLength = state == kLowerState ? 2 : 3;  // the other state's "ic" or "ous"

  labels.partWord = "NAME";
  labels.stateHint.clear();
  if (BelowNames(c)) {
    labels.positiveLabel = stateName;
    labels.negativeLabel = c.negative.name;
    labels.elementLabel = ion.name;
  }
  if (BelowHints(c))
    labels.stateHint =
        "(" + LastChars(stateName, endingLength) + "," + LastChars(otherName, otherLength) + ")";

  std::vector<Message> out;
  if (Length(parts.positivePart) < endingLength ||
      WithoutLast(parts.positivePart, endingLength) != WithoutLast(stateName, endingLength))
    out.push_back(Plain(labels.positiveLabel + " " + labels.partWord));
  if (parts.ousIcPart != ending)
    out.push_back(Plain("OXIDATION STATE of " + labels.elementLabel + " " + labels.stateHint));
  if (FirstChars(parts.positivePart, 4) != FirstChars(stateName, 4))
    out.push_back(Plain("OUS/IC name for " + labels.elementLabel +
                        (BelowHints(c) ? " is " + stateName : std::string())));
  if (!parts.numeralPart.empty()) out.push_back(Plain("Use the OUS/IC method ONLY in TYPE 5)"));
  if (parts.closeBrackets != parts.openBrackets) out.push_back(Plain("Improper BRACKETS usage"));
  if (parts.negativePart != c.negative.name)
    out.push_back(Plain(labels.negativeLabel + " " + labels.partWord));
  if (auto endingMessage = CheckEnding(parts, c, labels)) out.push_back(*endingMessage);
  if (parts.spaceFlags == 2)
    out.push_back(Plain("SPACE between " + labels.positiveLabel + " and " + labels.negativeLabel));
  if (!parts.unreadPart.empty())
    out.push_back(Plain("Unable to INTERPRET '" + parts.unreadPart + "'"));
  return out;
}

}  // namespace iondril
