#include "chem/chemistry_notes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chem/compound_catalogue.h"
#include "chem_fixture.h"

namespace iondril {
namespace {

using testing::BuiltInIons;
using testing::NegativeEntry;
using testing::PositiveEntry;

const std::vector<AskableCompound>& Catalogue() {
  return testing::BuiltInCatalogue();
}

const AskableCompound& Compound(const std::string& positive, StateSelector state,
                                const std::string& negative) {
  const AskableCompound* found = testing::FindCompound(positive, state, negative);
  if (found) return *found;
  ADD_FAILURE() << positive << " " << negative << " is not askable";
  return Catalogue().front();
}

const ChemistryNotes& BuiltInNotes() {
  static const ChemistryNotes notes = [] {
    NotesOrError loaded = LoadBuiltInChemistryNotes(BuiltInIons());
    EXPECT_FALSE(loaded.error) << "line " << loaded.error->line << ": " << loaded.error->message;
    return loaded.notes;
  }();
  return notes;
}

// Every note is about something the drill can really ask: a compound it
// draws, under a name it has; and every exception leaves out such a compound.
TEST(ChemistryNotes, EveryBuiltInNoteNamesWhatTheDrillAsks) {
  ASSERT_FALSE(BuiltInNotes().notes.empty());
  for (const Note& note : BuiltInNotes().notes) {
    SCOPED_TRACE("line " + std::to_string(note.line));
    bool concerns = false;
    for (const AskableCompound& c : Catalogue()) {
      if (!NoteConcerns(note, c)) continue;
      for (const CatalogueName& name : c.names)
        if (NoteConcerns(note, c, name.slot)) concerns = true;
    }
    EXPECT_TRUE(concerns) << note.text;
    for (const CompoundPattern& exception : note.subject.exceptions) {
      bool leavesOut = false;
      for (const AskableCompound& c : Catalogue())
        if (note.subject.pattern.Matches(c) && exception.Matches(c)) leavesOut = true;
      EXPECT_TRUE(leavesOut) << "an exception that leaves out nothing the drill asks";
    }
  }
}

// The notes on a compound, as kinds, in the order of the text.
std::vector<NoteKind> KindsFor(const AskableCompound& c) {
  std::vector<NoteKind> kinds;
  for (const Note* note : NotesFor(BuiltInNotes(), c)) kinds.push_back(note->kind);
  return kinds;
}

TEST(ChemistryNotes, NotesForACompound) {
  using K = NoteKind;
  struct Case {
    const char* positive;
    StateSelector state;
    const char* negative;
    std::vector<NoteKind> kinds;
  };
  const Case cases[] = {
      {"sodium", kSingleState, "chloride", {}},
      {"hydrogen", kSingleState, "carbide", {K::kWrongName}},  // methane, not a carbide
      {"calcium", kSingleState, "carbide", {K::kNoSuchCompound}},
      {"aluminum", kSingleState, "carbide", {K::kConvention}},  // the spelling only
      {"sodium", kSingleState, "percarbonate", {K::kInventedIon}},
      {"sodium", kSingleState, "phosphite", {K::kInventedIon}},
      {"hydrogen", kSingleState, "phosphite", {K::kWrongName}},  // H3PO3 is real, its name not
      {"sodium", kSingleState, "monohydrogen phosphite", {K::kRefusedName}},
      {"mercury", kLowerState, "chloride", {K::kWrongFormula}},
      {"mercury", kLowerState, "sulfate", {}},                  // Hg2SO4 comes out right
      {"iron", kLowerState, "chlorite", {K::kNoSuchCompound}},  // an oxidising ion's class
      {"lead", kLowerState, "chlorite", {}},                    // and its exception
      {"tin", kUpperState, "nitrite", {K::kNoSuchCompound, K::kNoSuchCompound}},
      {"mercury", kLowerState, "oxide", {K::kWrongFormula, K::kNoSuchCompound}},
      {"nitrogen", kLowerState, "hydride", {K::kWrongName, K::kWrongName}},
      {"manganese", kUpperState, "oxide", {K::kWrongName}},  // "manganic" only
  };
  for (const Case& c : cases)
    EXPECT_EQ(KindsFor(Compound(c.positive, c.state, c.negative)), c.kinds)
        << c.positive << " " << c.negative;
}

TEST(ChemistryNotes, ANoteOnOneNameLeavesTheOthers) {
  const AskableCompound& n2o3 = Compound("nitrogen", kLowerState, "oxide");
  std::vector<NameSlot> noted;
  for (const NameSlot slot : {NameSlot::kStock, NameSlot::kOusIc, NameSlot::kAlternate})
    for (const Note& note : BuiltInNotes().notes)
      if (NoteConcerns(note, n2o3, slot)) noted.push_back(slot);
  // "nitrous oxide" is N2O and "nitrogen trioxide" NO3; nitrogen(III) oxide is right.
  EXPECT_EQ(noted, (std::vector<NameSlot>{NameSlot::kOusIc, NameSlot::kAlternate}));
}

TEST(LoadChemistryNotesFrom, ReadsEachFormOfSubject) {
  const IonTables& t = BuiltInIons();
  const NotesOrError read = LoadChemistryNotesFrom(
      "# a comment, then a blank line\n"
      "\n"
      "invented | ion hydrogen percarbonate | all | one\n"
      "convention | positive mercury lower | ous-ic, stock | two\n"
      "  nonexistent|compound ammonium single oxide|alternate|  three  \n"
      "misnamed | pairing any upper simple except oxide, sulfide | all | four\n"
      "misnamed | ion carbide except beryllium single, aluminum any | all | five\n"
      "nonexistent | compound any lower chlorite except lead lower, copper any | all | six\n"
      "refused | ion hydrogen sulfate | stock | seven | bisulfate\n"
      "convention | positive aluminum single | stock | eight | aluminium\n",
      t);
  ASSERT_FALSE(read.error) << read.error->message;
  const std::vector<Note>& n = read.notes.notes;
  ASSERT_EQ(n.size(), 8u);

  EXPECT_EQ(n[0].line, 3);
  EXPECT_EQ(n[0].kind, NoteKind::kInventedIon);
  EXPECT_EQ(n[0].subject.pattern.positiveIndex, 0);
  EXPECT_FALSE(n[0].subject.pattern.state);
  EXPECT_EQ(n[0].subject.pattern.negativeIndex, NegativeEntry(t, "hydrogen percarbonate"));
  EXPECT_TRUE(n[0].names.empty());
  EXPECT_EQ(n[0].text, "one");

  EXPECT_EQ(n[1].kind, NoteKind::kConvention);
  EXPECT_EQ(n[1].subject.pattern.positiveIndex, PositiveEntry(t, "mercury"));
  EXPECT_EQ(n[1].subject.pattern.state, kLowerState);
  EXPECT_EQ(n[1].subject.pattern.negativeIndex, 0);
  EXPECT_EQ(n[1].names, (std::vector<NameSlot>{NameSlot::kOusIc, NameSlot::kStock}));

  EXPECT_EQ(n[2].line, 5);
  EXPECT_EQ(n[2].kind, NoteKind::kNoSuchCompound);
  EXPECT_EQ(n[2].subject.pattern.positiveIndex, PositiveEntry(t, "ammonium"));
  EXPECT_EQ(n[2].subject.pattern.negativeIndex, NegativeEntry(t, "oxide"));
  EXPECT_EQ(n[2].names, (std::vector<NameSlot>{NameSlot::kAlternate}));
  EXPECT_EQ(n[2].text, "three");

  EXPECT_EQ(n[3].subject.pattern.negativeClass, NegativeClass::kSimple);
  EXPECT_EQ(n[3].subject.pattern.state, kUpperState);
  ASSERT_EQ(n[3].subject.exceptions.size(), 2u);
  EXPECT_EQ(n[3].subject.exceptions[1].negativeIndex, NegativeEntry(t, "sulfide"));
  EXPECT_TRUE(NoteConcerns(n[3], Compound("iron", kUpperState, "chloride")));
  EXPECT_FALSE(NoteConcerns(n[3], Compound("iron", kUpperState, "oxide")));
  EXPECT_FALSE(NoteConcerns(n[3], Compound("iron", kLowerState, "chloride")));
  EXPECT_FALSE(NoteConcerns(n[3], Compound("iron", kUpperState, "sulfate")));

  EXPECT_TRUE(NoteConcerns(n[4], Compound("calcium", kSingleState, "carbide")));
  EXPECT_FALSE(NoteConcerns(n[4], Compound("beryllium", kSingleState, "carbide")));
  EXPECT_FALSE(NoteConcerns(n[4], Compound("aluminum", kSingleState, "carbide")));
  EXPECT_TRUE(n[4].takes.empty());

  // A compound with any positive ion leaves out positive ions.
  EXPECT_TRUE(NoteConcerns(n[5], Compound("iron", kLowerState, "chlorite")));
  EXPECT_FALSE(NoteConcerns(n[5], Compound("lead", kLowerState, "chlorite")));
  EXPECT_FALSE(NoteConcerns(n[5], Compound("copper", kUpperState, "chlorite")));
  EXPECT_FALSE(NoteConcerns(n[5], Compound("iron", kUpperState, "chlorite")));

  EXPECT_EQ(n[6].kind, NoteKind::kRefusedName);
  EXPECT_EQ(n[6].text, "seven");
  EXPECT_EQ(n[6].takes, "bisulfate");
  EXPECT_EQ(n[7].takes, "aluminium");
}

TEST(LoadChemistryNotesFrom, RefusesWithTheLineAndWhatWasExpected) {
  struct Case {
    const char* text;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"invented | ion carbide | all\n", 1,
       "expected 4 or 5 fields, kind | subject | names | note | name taken, found 3"},
      {"convention | ion carbide | all | x | y | z\n", 1,
       "expected 4 or 5 fields, kind | subject | names | note | name taken, found 6"},
      {"\nwrong | ion carbide | all | x\n", 2,
       "expected a kind (invented, nonexistent, misnamed, convention, formula or refused), found "
       "'wrong'"},
      {"invented | cation iron | all | x\n", 1,
       "expected a subject (ion, positive, compound or pairing), found 'cation'"},
      {"invented | ion carbonide | all | x\n", 1,
       "expected a negative ion of the tables, found 'carbonide'"},
      {"invented | positive xenon single | all | x\n", 1,
       "expected a positive ion of the tables or 'any', found 'xenon'"},
      {"invented | positive iron third | all | x\n", 1,
       "expected a state (single, lower, upper or any), found 'third'"},
      {"invented | positive iron single | all | x\n", 1,
       "expected the state of a two-state ion (lower or upper), found 'single'"},
      {"invented | positive sodium upper | all | x\n", 1,
       "expected the state of a single-state ion (single), found 'upper'"},
      {"invented | positive iron lower chloride | all | x\n", 1,
       "expected nothing after the state, found 'chloride'"},
      {"invented | pairing iron lower complex | all | x\n", 1,
       "expected a negative class (simple, oxy-acid, derivative, acid oxy-acid or special), found "
       "'complex'"},
      {"invented | compound iron lower oxide except sulfide | all | x\n", 1,
       "expected no exceptions to a single compound"},
      {"invented | compound any lower oxide except sulfide | all | x\n", 1,
       "expected a positive ion of the tables or 'any', found 'sulfide'"},
      {"refused | ion oxide | stock | x\n", 1,
       "expected the name --real takes after the note of a refused name, found none"},
      {"nonexistent | ion oxide | all | x | oxygen\n", 1,
       "expected no name to take on a note of kind nonexistent (a convention or a refused name "
       "takes one)"},
      {"refused | pairing iron lower simple | stock | x | y\n", 1,
       "expected no name to take on a pairing"},
      {"refused | positive any any | stock | x | y\n", 1,
       "expected no name to take on a subject that names no ion"},
      {"refused | ion oxide | stock | x | Oxygen\n", 1,
       "expected the name --real takes, in small letters, found 'Oxygen'"},
      {"refused | ion oxide | stock | x | two  words\n", 1,
       "expected the name --real takes, in small letters, found 'two  words'"},
      {"invented | positive iron lower except | all | x\n", 1,
       "expected ions after 'except', found none"},
      {"invented | ion oxide except iron | all | x\n", 1,
       "expected a state (single, lower, upper or any), found ''"},
      {"invented | ion oxide | names | x\n", 1,
       "expected 'all' or names (stock, ous-ic, alternate), found 'names'"},
      {"invented | ion oxide | , | x\n", 1,
       "expected 'all' or names (stock, ous-ic, alternate), found none"},
      {"invented | ion oxide | all |   \n", 1, "expected a note after the names, found none"},
  };
  for (const Case& c : cases) {
    const NotesOrError read = LoadChemistryNotesFrom(c.text, BuiltInIons());
    ASSERT_TRUE(read.error) << c.text;
    EXPECT_EQ(read.error->line, c.line) << c.text;
    EXPECT_EQ(read.error->message, c.message) << c.text;
    EXPECT_TRUE(read.notes.notes.empty()) << c.text;
  }
}

}  // namespace
}  // namespace iondril
