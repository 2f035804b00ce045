#include "judge/formula_analysis.h"

#include <algorithm>

#include "chem/help_level.h"
#include "judge/text_positions.h"
#include "text/text.h"

namespace iondril {

namespace {

// Where the brackets stand: o1/c1 a leading "(" and its ")", o2/c2 a later
// "(" and the ")" of the negative group; 0 when absent.
struct BracketMarks {
  int o1 = 0;
  int c1 = 0;
  int o2 = 0;
  int c2 = 0;
};

BracketMarks ReadBrackets(const std::string& answer, AnswerParts& parts) {
  const int length = Length(answer);
  BracketMarks b;
  if (CharAt(answer, 1) == "(") {
    b.o1 = 1;
    parts.openBrackets += 1;
    b.c1 = FindText(answer, ")", 2);
    if (b.c1 > 0) parts.closeBrackets += 1;
    if (b.c1 > 6) {  // closed so late it does not close the positive ion
      b.c1 = 0;
      parts.closeBrackets = 0;
    }
  }
  b.o2 = FindText(answer, "(", 2);
  if (b.o2 > 0) parts.openBrackets += 2;
  // The negative group's ")" is looked for in the last two characters, past
  // the one that closed the positive ion ("(K)I" has only one).
  b.c2 = b.c1 == 0 ? FindText(answer, ")") : FindText(answer, ")", std::max(length - 1, b.c1 + 1));
  if (b.c2 > 0) parts.closeBrackets += 2;
  return b;
}

void ReadPositiveSymbol(const std::string& answer, const PositiveIon& ion, int o1,
                        AnswerParts& parts) {
  const int p = FindText(answer, ion.symbol);
  if (p == 1) {
    parts.positivePart = ion.symbol;
    if (CodeAt(answer, Length(ion.symbol) + 1) > 96)  // "Co" typed for "C"
      parts.positivePart += CharAt(answer, Length(ion.symbol) + 1);
  } else if (o1 == 1 && p == 2) {
    parts.positivePart = ion.symbol;
  } else if (p == 0) {
    parts.positivePart = FirstChars(answer, CodeAt(answer, 2) > 96 ? 2 : 1);
    if (FirstChars(answer, 2) == "NH") parts.ammoniumPart = FirstChars(answer, 3);
  }
}

// Where the negative ion is looked for: from the positive ion's last
// character, or from the start when no positive ion was read.
int NegativeSearchStart(const AnswerParts& parts) {
  return parts.positivePart.empty() ? 1 : Length(parts.positivePart);
}

void ReadNegativeFormula(const std::string& answer, const NegativeIon& negative,
                         const BracketMarks& b, int afterPositive, AnswerParts& parts) {
  std::string rest = FromPos(answer, afterPositive);
  if (DigitValue(CharAt(rest, 1)) > 0) rest.erase(0, 1);

  const int n = FindText(answer, negative.formula, NegativeSearchStart(parts));
  if (n > 0) {
    parts.negativePart = negative.formula;
    const int next = n + Length(negative.formula);
    if (CodeAt(answer, next) > 64) parts.negativePart += CharAt(answer, next);
    if (CodeAt(answer, n - 1) > 64 && CharAt(answer, n - 1) != LastChars(parts.positivePart, 1))
      parts.negativePart = CharAt(answer, n - 1) + parts.negativePart;
  } else {
    parts.negativePart = rest;
  }

  if (b.o2 > 0 && b.o2 + 1 < b.c2) {
    const std::string inside = Span(answer, b.o2 + 1, b.c2 - b.o2 - 1);
    if (inside != parts.negativePart) parts.negativePart = inside;
  }
}

void ReadCounts(const std::string& answer, const NegativeIon& negative, const QuestionRecord& q,
                const BracketMarks& b, int afterPositive, AnswerParts& parts) {
  parts.cationCountPart = b.o2 > 1 ? CharAt(answer, b.o2 - 1) : CharAt(answer, afterPositive);
  if (DigitValue(parts.cationCountPart) == 0) parts.cationCountPart.clear();
  if (parts.cationCountPart.empty()) {
    // The digit in front of the negative ion, unless it is the "4" of a typed
    // "NH4", whether or not ammonium is the question's ion ("NH4Cl").
    const std::string typedAmmonium = FirstChars(answer, 2) == "NH" ? FirstChars(answer, 3) : "";
    const std::string before = CharAt(answer, FindText(answer, parts.negativePart) - 1);
    if (DigitValue(before) > 0 && before != LastChars(typedAmmonium, 1))
      parts.cationCountPart = before;
  }

  const int length = Length(answer);
  parts.anionCountPart = LastChars(answer, 1);
  // The last character belongs to the negative ion unless the ion also stands
  // before it, where it was looked for: the "S" of "Sn" does not count ("SnS").
  if (FindText(WithoutLast(answer, 1), parts.negativePart, NegativeSearchStart(parts)) == 0)
    parts.anionCountPart.clear();
  if (Length(parts.negativePart) > Length(negative.formula))
    parts.anionCountPart = LastChars(answer, 1);
  // The answer ends with ")" and one character.
  if (b.c2 > 0 && b.c2 == length - 1) parts.anionCountPart = LastChars(answer, 1);
  if (q.romanNumeral.empty() && DigitValue(parts.anionCountPart) == 0) parts.anionCountPart.clear();
}

Message Plain(const std::string& text) {
  return Message{MessagePiece{text, false}};
}

MessagePiece Drawn(const std::string& label) {
  return MessagePiece{label, true};
}

MessagePiece Text(const std::string& text) {
  return MessagePiece{text, false};
}

// The oxygen word of the ending rule: " does NOT", " MUST" or "" for no
// message. An "ate" ion without oxygen (thiocyanate, SCN) gets no " MUST".
std::string OxygenWord(const std::string& negativePart, const NegativeIon& negative,
                       const std::string& ending) {
  if (ending == "ide" && FindText(negativePart, "O", 2) > 0) return " does NOT";
  if ((ending == "ate" || ending == "ite") && !Contains(negativePart, "O") &&
      Contains(negative.formula, "O"))
    return " MUST";
  return "";
}

}  // namespace

void ParseFormulaAnswer(QuestionRecord& q, const IonTables& ions, AnswerParts& parts) {
  std::string& answer = q.answer;
  if (!answer.empty() && answer.back() == '*') {
    q.editPosition -= 1;
    answer.pop_back();
    parts.diagnosticMode = true;
  }
  const PositiveIon& ion = PositiveIonOf(ions, q.positiveIndex);
  const NegativeIon& negative = NegativeIonOf(ions, q.negativeIndex);

  const BracketMarks b = ReadBrackets(answer, parts);
  ReadPositiveSymbol(answer, ion, b.o1, parts);
  // The first position after the positive ion and its brackets.
  const int afterPositive = Length(parts.positivePart) + b.o1 + (b.c1 > 0 ? 1 : 0) + 1;
  ReadNegativeFormula(answer, negative, b, afterPositive, parts);
  ReadCounts(answer, negative, q, b, afterPositive, parts);
  parts.spaceFlags = FindText(answer, " ");
}

std::vector<Message> AnalyseFormula(const AnswerParts& parts, const AnalysisContext& c,
                                    AnalysisLabels& labels) {
  const QuestionRecord& q = c.question;
  const PositiveIon& ion = c.positive;
  const NegativeIon& negative = c.negative;
  const bool belowHints = c.successRatio < kHelpHintsBelow;
  const std::string state = ChargeOf(ion, q.stateSelector);
  const std::string& charge = negative.charge;
  const std::string& endCount = q.anionCountText;
  const std::string& positiveCount = q.cationCountText;

  labels.partWord = "SYMBOL";
  labels.stateHint.clear();
  labels.anionHint.clear();
  if (belowHints) {
    labels.stateHint = "+" + state;
    labels.anionHint = "-" + charge;
  }
  if (c.successRatio < kHelpNamesBelow) {
    labels.positiveLabel = ion.symbol;
    labels.negativeLabel = negative.formula;
    if (c.fontSubscripts) {  // the charges then show as superscripts
      labels.positiveLabel += labels.stateHint;
      labels.negativeLabel += labels.anionHint;
    }
  }
  if (belowHints && HasTwoStates(q))
    labels.stateHint += ",+" + ChargeOf(ion, OtherState(q.stateSelector));

  const std::string& pos = labels.positiveLabel;
  const std::string& neg = labels.negativeLabel;
  const std::string& anion = parts.anionCountPart;
  const std::string& cation = parts.cationCountPart;
  std::vector<Message> out;

  if (anion != endCount && anion == state && cation == charge && cation != positiveCount)
    out.push_back(Plain("OXIDATION STATES used should CANCEL DOWN"));
  if (parts.positivePart != ion.symbol) out.push_back({Drawn(pos), Text(" " + labels.partWord)});
  const std::string down1 = state != endCount && anion == state ? " cancels down" : "";
  if (anion != endCount)
    out.push_back({Text("OXIDATION STATE of "), Drawn(pos),
                   Text((labels.stateHint.empty() ? "" : " (" + labels.stateHint + ")") + down1)});
  if (!down1.empty() && anion != endCount && cation == positiveCount)
    out.push_back({Drawn(neg), Text(" is using OXIDATION STATE of (" + labels.anionHint + ")")});
  if (anion == "1") out.push_back({Text("Remove UNNECESSARY '1' after "), Drawn(neg)});
  if (parts.spaceFlags > 0) out.push_back(Plain("Do NOT leave a 'SPACE' in the formula"));
  if ((parts.openBrackets == 2 || parts.openBrackets == 3) &&
      (endCount.empty() || q.negativeClass == NegativeClass::kSimple))
    out.push_back({Text("UNNECESSARY brackets around the "), Drawn(neg)});
  if ((parts.openBrackets == 1 || parts.openBrackets == 3) &&
      (cation.empty() || FirstChars(parts.positivePart, 2) != "NH"))
    out.push_back({Text("UNNECESSARY brackets around the "), Drawn(pos)});
  if (parts.negativePart != negative.formula)
    out.push_back({Drawn(neg), Text(" " + labels.partWord)});
  const std::string down2 = charge != positiveCount && cation == charge ? " cancels down" : "";
  if (cation != positiveCount)
    out.push_back({Text("OXIDATION STATE of "), Drawn(neg),
                   Text((labels.anionHint.empty() ? "" : " (" + labels.anionHint + ")") + down2)});
  if (!down2.empty() && cation != positiveCount && anion == endCount)
    out.push_back({Drawn(pos), Text(" is using OXIDATION STATE of (+" + state + ")")});
  if (cation == "1") out.push_back(Plain("Do NOT include a '1' after " + pos));
  const std::string ending = LastChars(negative.name, 3);
  const std::string word = OxygenWord(parts.negativePart, negative, ending);
  if (!word.empty())
    out.push_back({Drawn(neg), Text(" ends with " + UpperCase(ending) +
                                    (belowHints ? " and" + word + " contain OXYGEN" : ""))});
  if (FirstChars(parts.positivePart, 2) == "NH" && !positiveCount.empty() &&
      parts.openBrackets != 1 && parts.openBrackets != 3)
    out.push_back({Text("BRACKETS needed around the "), Drawn(pos)});
  if ((parts.openBrackets == 0 || parts.closeBrackets == 0) &&
      q.negativeClass > NegativeClass::kSimple && !endCount.empty())
    out.push_back({Text("BRACKETS are needed around the "), Drawn(neg)});
  if (parts.closeBrackets != parts.openBrackets) out.push_back(Plain("Improper BRACKETS usage"));
  return out;
}

}  // namespace iondril
