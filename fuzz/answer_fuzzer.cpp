// libFuzzer target: any typed answer, to any question, through the judge and
// the response analysis (both parsers), with the help level the input picks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "chem/drill_data.h"
#include "chem/ion_tables.h"
#include "chem/question_generation.h"
#include "judge/judge.h"
#include "screen/cp437.h"
#include "state/session.h"
#include "support/scripted_terminal.h"

namespace {

const iondril::LoadedData& Data(bool font) {
  static const iondril::LoadedData fontData = [] {
    iondril::LoadedData d;
    if (!iondril::LoadDrillData(true, d).IsOk()) std::abort();
    return d;
  }();
  static const iondril::LoadedData plainData = [] {
    iondril::LoadedData d;
    if (!iondril::LoadDrillData(false, d).IsOk()) std::abort();
    return d;
  }();
  return font ? fontData : plainData;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace iondril;
  if (size < 4) return 0;
  ScriptedTerminal term;
  RandomSource random(data[0]);
  Console con(term, random);
  Session s(con);
  const bool font = (data[3] & 1) != 0;
  TakeLoadedData(s, Data(font));
  s.fontSubscripts = font;
  s.palette = ScreenPalette::For(true);
  s.downMarker = Chr(kTriangleDown);
  s.upMarker = Chr(kTriangleUp);
  s.settings.positiveKind = OnMenuLine<PositiveKind>(1 + data[0] % 3);
  s.settings.negativeKind = OnMenuLine<NegativeKind>(1 + data[1] % 6);
  s.settings.questionType = s.settings.positiveKind == PositiveKind::kSingleState
                                ? QuestionType::kBoth
                                : OnMenuLine<QuestionType>(1 + (data[0] / 3) % 5);
  s.settings.mix = OnMenuLine<Mix>(2 + (data[2] & 1));
  s.ledger.asked = 1;
  s.ledger.totalMarks = data[2] % 5;
  s.question = QuestionRecord{};
  const RandomDraw draw = [&] { return random.Next(); };
  if (!GenerateQuestion(s.question, s.ledger, s.settings, s.ions, draw)) return 0;
  PrepareQuestion(s.question, s.ledger, s.settings, s.ions, draw);
  s.question.answer.assign(reinterpret_cast<const char*>(data + 4), size - 4);
  if (s.question.answer.size() > 41) s.question.answer.resize(41);
  s.question.editPosition = static_cast<int>(s.question.answer.size());
  s.question.secondTry = (data[3] & 2) != 0;
  s.window.row = s.question.secondTry ? 6 : 2;
  s.window.col = 11;
  for (int i = 0; i < 4; ++i) term.Press("\r");
  try {
    if (s.question.direction == Direction::kNameAsked)
      JudgeNameAnswer(s);
    else
      JudgeFormulaAnswer(s);
  } catch (const ScriptExhausted&) {
  }
  return 0;
}
