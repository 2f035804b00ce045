// The whole program fed long runs of random keys: whatever is typed, the
// screen, the answer and the marks stay sound, and the program ends only
// through the exit question.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "chem/draw_rules.h"
#include "chem/marks.h"
#include "flow/drill.h"
#include "screen/key.h"
#include "support/rig.h"

namespace iondril {
namespace {

using testing::KeyText;
using testing::Rig;

// The size of a run: seeds 1 to kSeeds, kKeysPerSeed keys each. The
// environment may ask for more: IONDRIL_MONKEY_SEEDS "N" (seeds 1 to N) or
// "A-B" (seeds A to B), IONDRIL_MONKEY_KEYS the keys per seed.
constexpr unsigned kSeeds = 6;
constexpr long kKeysPerSeed = 100'000;
constexpr const char* kSeedsVariable = "IONDRIL_MONKEY_SEEDS";
constexpr const char* kKeysVariable = "IONDRIL_MONKEY_KEYS";
constexpr unsigned long kMostSeed = 1'000'000;
constexpr unsigned long kMostKeys = 1'000'000'000;

// A whole number from 1 up to `limit`, written in digits alone.
std::optional<unsigned long> PositiveNumber(const std::string& text, unsigned long limit) {
  if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const unsigned long value = std::stoul(text);
  if (value == 0 || value > limit) return std::nullopt;
  return value;
}

// The variable's text, or nothing when it is unset or empty.
std::optional<std::string> Variable(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return std::nullopt;
  return std::string(text);
}

// The seeds the variable names; nothing when it names none.
std::optional<std::vector<unsigned>> SeedsFrom(const std::string& text) {
  const auto dash = text.find('-');
  const auto first =
      dash == std::string::npos ? 1 : PositiveNumber(text.substr(0, dash), kMostSeed);
  const auto last =
      PositiveNumber(dash == std::string::npos ? text : text.substr(dash + 1), kMostSeed);
  if (!first || !last || *first > *last) return std::nullopt;
  std::vector<unsigned> seeds;
  for (unsigned long seed = *first; seed <= *last; ++seed)
    seeds.push_back(static_cast<unsigned>(seed));
  return seeds;
}

std::vector<unsigned> Seeds() {
  if (const auto text = Variable(kSeedsVariable)) {
    if (auto seeds = SeedsFrom(*text)) return *seeds;
  }
  std::vector<unsigned> seeds;
  for (unsigned seed = 1; seed <= kSeeds; ++seed) seeds.push_back(seed);
  return seeds;
}

long KeysPerSeed() {
  const auto text = Variable(kKeysVariable);
  const auto keys = text ? PositiveNumber(*text, kMostKeys) : std::nullopt;
  return keys ? static_cast<long>(*keys) : kKeysPerSeed;
}

// A size the environment asks for but that cannot be read is a failure, not
// a quiet run of the usual size.
TEST(MonkeySize, TheEnvironmentNamesARun) {
  if (const auto text = Variable(kSeedsVariable)) {
    EXPECT_TRUE(SeedsFrom(*text)) << kSeedsVariable << "=" << *text
                                  << ": give N (seeds 1 to N) or A-B (seeds A to B), up to "
                                  << kMostSeed;
  }
  if (const auto text = Variable(kKeysVariable)) {
    EXPECT_TRUE(PositiveNumber(*text, kMostKeys))
        << kKeysVariable << "=" << *text << ": give the keys per seed, 1 to " << kMostKeys;
  }
}

struct WeightedKey {
  std::string key;
  int weight;
};

// Weighted towards the keys the screens use; every other code is mixed in.
std::vector<WeightedKey> KeyMix() {
  // Weights are relative, and a key listed more than once has its entries add up. So 'y' gets 6
  // here, 2 from the letter loop and 1 from the loop over codes, 9 in total.
  std::vector<WeightedKey> mix = {
      {"\r", 60},
      {"\n", 4},
      {"\x1b", 6},
      {"\b", 10},
      {" ", 12},
      {"y", 6},
      {"Y", 3},
      {"n", 3},
      {"p", 3},
      {"q", 3},
      {"Q", 2},
      {"(", 3},
      {")", 3},
      {"[", 1},
      {">", 1},
      {KeyText(kScanUp), 12},
      {KeyText(kScanDown), 12},
      {KeyText(kScanLeft), 10},
      {KeyText(kScanRight), 14},
      {KeyText(kScanDel), 4},
      {KeyText(kScanF1), 3},
      {KeyText(kScanF2), 3},
      {KeyText(kScanF3), 3},
      {KeyText(kScanF4), 2},
      {KeyText(kScanF5), 2},
      {KeyText(kScanPgDn), 2},
      {KeyText(kScanPgUp), 2},
      {KeyText(kScanHome), 1},
      {KeyText(kScanEnd), 1},
      {KeyText(kScanShiftF10), 1},
      {KeyText(kScanCtrlF10), 4},
  };
  for (char c = 'a'; c <= 'z'; ++c) mix.push_back({std::string(1, c), 2});
  for (char c = 'A'; c <= 'Z'; ++c) mix.push_back({std::string(1, c), 2});
  for (char c = '0'; c <= '9'; ++c) mix.push_back({std::string(1, c), 3});
  // Enter is skipped so that its weight stays at the 60 given above.
  for (int code = 1; code < 256; ++code) {
    if (code == '\r') continue;
    mix.push_back({std::string(1, static_cast<char>(code)), 1});
  }
  for (int scan = 1; scan < 140; ++scan)
    mix.push_back({KeyText(static_cast<unsigned char>(scan)), 1});
  return mix;
}

// Zero lies outside the digit range, so a '0' in an answer is a failure. The caller takes off one
// closing '*' before it checks the characters.
bool AllowedInAnswer(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '1' && c <= '9') || c == '(' ||
         c == ')' || c == ' ';
}

class Monkey : public ::testing::TestWithParam<unsigned> {};

TEST_P(Monkey, RandomKeysNeverBreakTheProgram) {
  const unsigned seed = GetParam();
  std::mt19937 random(seed);
  const auto mix = KeyMix();
  std::vector<int> weights;
  for (const auto& k : mix) weights.push_back(k.weight);
  std::discrete_distribution<size_t> pick(weights.begin(), weights.end());

  long keysLeft = KeysPerSeed();
  int runs = 0;
  long questions = 0;  // questions put to the student, over all runs
  int exits = 0;       // runs ended through the exit question
  while (keysLeft > 0) {
    Rig rig(seed * 7919u + static_cast<unsigned>(runs));
    rig.term.SetCommandTail(runs % 3 == 0 ? "/vga" : runs % 3 == 1 ? "" : "/bat");
    // Every other three runs ask real compounds only, under each switch.
    rig.s.realCompoundsOnly = (runs / 3) % 2 == 1;
    long given = 0;
    rig.term.SetKeySource([&]() -> std::optional<std::string> {
      if (given >= keysLeft) return std::nullopt;
      ++given;
      return mix[pick(random)].key;
    });
    std::string failure;
    int lastAsked = 0;
    rig.term.OnKey([&](const std::string&) {
      const Session& s = rig.s;
      if (s.ledger.asked != lastAsked) {
        lastAsked = s.ledger.asked;
        if (lastAsked > 0) ++questions;
        // A question just drawn, under the selections it was drawn for.
        const QuestionRecord& q = s.question;
        if (lastAsked > 0 &&
            LeavesOut(s.settings, q.positiveIndex, q.stateSelector, q.negativeIndex))
          failure = "a question on a pairing real compounds only leaves out";
      }
      const ScreenBuffer& screen = rig.con.Screen();
      const CursorState& cursor = screen.Cursor();
      if (cursor.row < 1 || cursor.row > kScreenRows || cursor.col < 1 ||
          cursor.col > kScreenCols + 1) {
        failure = "cursor off the screen";
      } else if (cursor.visible && cursor.col > kScreenCols) {
        failure = "visible cursor past column 80";
      } else if (screen.ClippedWrites() != 0) {
        failure = "a write ran past column 80";
      } else if (screen.ScrollAttempts() != 0) {
        failure = "a line was ended on row 25";
      } else if (s.question.itemMark > marks::kFullMark) {
        failure = "itemMark above the full mark";
      } else if (s.ledger.totalMarks > marks::kFullMark * s.ledger.asked) {
        failure = "totalMarks above the full mark x asked";
      } else {
        std::string answer = s.question.answer;
        if (!answer.empty() && answer.back() == '*') answer.pop_back();
        if (answer.size() > 40) failure = "answer longer than 40";
        for (char c : answer) {
          if (!AllowedInAnswer(c)) failure = "answer holds a character it may not";
        }
      }
      if (!failure.empty()) throw ScriptExhausted{};
    });
    const bool ranOut = rig.Run([&] { RunDrill(rig.s); });
    ASSERT_EQ(failure, "") << "seed " << seed << " run " << runs << "\n" << rig.Dump();
    keysLeft -= std::max(given, 1L);
    if (!ranOut) {
      ++exits;
      // The program ended: only the exit question does that, leaving a blue screen.
      for (int r = 1; r <= kScreenRows; ++r) {
        ASSERT_EQ(rig.Row(r), std::string(80, ' ')) << "seed " << seed << "\n" << rig.Dump();
        ASSERT_EQ(rig.At(r, 1).bg, kBlue);
      }
    }
    ++runs;
  }
  // The keys reach deep into the program, not only its first screens.
  EXPECT_GT(questions, 100) << "seed " << seed;
  RecordProperty("questions", static_cast<int>(questions));
  RecordProperty("exits", exits);
}

// Each test is named by its seed: Seeds/Monkey.RandomKeysNeverBreakTheProgram/95.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::ValuesIn(Seeds()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace iondril
