// Benchmarks: the built-in data's reading and check, making up a set of
// questions, judging and analysing a wrong answer, and redrawing a whole
// screen.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "chem/drill_data.h"
#include "chem/ion_tables.h"
#include "chem/question_generation.h"
#include "judge/judge.h"
#include "screen/backdrop.h"
#include "screen/random_source.h"
#include "screen/screen_file.h"
#include "screen/window.h"
#include "state/session.h"
#include "support/scripted_terminal.h"

namespace iondril {
namespace {

const LoadedData& Data() {
  static const LoadedData data = [] {
    LoadedData d;
    if (!LoadDrillData(true, d).IsOk()) std::abort();
    return d;
  }();
  return data;
}

// The built-in data, part by part: the tables read from the built-in stream
// (which the program does after its title is shown), the check that every
// selection can be drawn (the build's data check alone), and the chemistry
// notes read against the tables (the program, for --real and worksheets).
void BM_LoadTables(benchmark::State& state) {
  for (auto _ : state) {
    LoadedData d;
    if (!loadIonTables(false, d).IsOk()) std::abort();
    benchmark::DoNotOptimize(d.ions.positive.data());
  }
}
BENCHMARK(BM_LoadTables);

void BM_CheckSelections(benchmark::State& state) {
  for (auto _ : state) {
    if (!CheckSelections(Data().ions, Data().menus).IsOk()) std::abort();
  }
}
BENCHMARK(BM_CheckSelections);

void BM_LoadNotes(benchmark::State& state) {
  for (auto _ : state) {
    ChemistryNotes notes;
    if (!LoadBuiltInNotes(Data().ions, notes).IsOk()) std::abort();
    benchmark::DoNotOptimize(notes.notes.data());
  }
}
BENCHMARK(BM_LoadNotes);

// A 10-question set for one selection: positive KIND, negative KIND, TYPE.
void BM_GenerateSet(benchmark::State& state) {
  IonTables ions = Data().ions;
  SelectionSettings settings;
  settings.positiveKind = OnMenuLine<PositiveKind>(static_cast<int>(state.range(0)));
  settings.negativeKind = OnMenuLine<NegativeKind>(static_cast<int>(state.range(1)));
  settings.questionType = settings.positiveKind == PositiveKind::kSingleState
                              ? QuestionType::kBoth
                              : QuestionType::kStockJudgedBoth;
  RandomSource random(42);
  const RandomDraw draw = [&] { return random.Next(); };
  for (auto _ : state) {
    QuestionRecord q;
    SetLedger ledger;
    for (ledger.asked = 1; ledger.asked <= 10; ++ledger.asked) {
      if (!GenerateQuestion(q, ledger, settings, ions, draw)) std::abort();
    }
    benchmark::DoNotOptimize(q.formula);
  }
}
BENCHMARK(BM_GenerateSet)->ArgsProduct({{1, 2, 3}, {1, 2, 3, 4, 5, 6}});

// A wrong first answer to an iron(III) sulfate question: judged, analysed and
// the screen restored for the second try.
void BM_JudgeWrongAnswer(benchmark::State& state) {
  ScriptedTerminal term;
  RandomSource consoleRandom(7);
  Console con(term, consoleRandom);
  Session s(con);
  TakeLoadedData(s, Data());
  s.palette = ScreenPalette::For(true);
  s.fontSubscripts = true;
  s.downMarker = "\x1F";
  s.upMarker = "\x1E";
  s.settings.positiveKind = PositiveKind::kTwoState;
  s.settings.negativeKind = NegativeKind::kOxyAcid;
  s.settings.questionType = QuestionType::kBoth;
  s.settings.mix = Mix::kFormulasToNames;
  RandomSource random(3);
  const RandomDraw draw = [&] { return random.Next(); };
  s.ledger.asked = 1;
  if (!GenerateQuestion(s.question, s.ledger, s.settings, s.ions, draw)) std::abort();
  s.question.direction = Direction::kNameAsked;
  PrepareNameQuestion(s.question, s.ledger, s.settings, s.ions);
  const QuestionRecord question = s.question;
  for (auto _ : state) {
    s.question = question;
    s.question.answer = "coper (II) sulfte";
    s.question.editPosition = static_cast<int>(s.question.answer.size());
    s.ledger.totalMarks = 0;
    s.window.row = 2;
    s.window.col = 11;
    term.Press("\r");
    JudgeNameAnswer(s);
    benchmark::DoNotOptimize(s.question.itemMark);
  }
}
BENCHMARK(BM_JudgeWrongAnswer);

// The backdrop and a shadowed window drawn over the whole screen, then the
// screen turned into terminal text.
void BM_FullScreenChange(benchmark::State& state) {
  ScriptedTerminal term;
  RandomSource random(1);
  Console con(term, random);
  const ScreenPalette palette = ScreenPalette::For(true);
  const WindowSpec box{.shadow = true,
                       .title = {"", " RESPONSE ANALYSIS -Check the following: ", ""},
                       .footer = {" Study this, then press ", "<ENTER> ", ""},
                       .row = 11,
                       .height = 12,
                       .col = 11,
                       .width = 60,
                       .bg = kCyan};
  for (auto _ : state) {
    drawBackdrop(con, palette, 2, 1, 0, 7, BackdropMode::kWhole);
    drawWindow(con, box);
    benchmark::DoNotOptimize(ScreenAsText(con.Screen()));
  }
}
BENCHMARK(BM_FullScreenChange);

}  // namespace
}  // namespace iondril

BENCHMARK_MAIN();
