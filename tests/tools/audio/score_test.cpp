// Scores: how their text reads, and what the renderer makes of them.

#include <gtest/gtest.h>

#include <cmath>

#include "tools/audio/render.h"
#include "tools/audio/score.h"

namespace {

using Score::Parse;

TEST(ScoreText, NotesChordsRestsAndRepeatsLandOnTheirBeats) {
  const Score::Sheet sheet = Parse(R"(
# a comment line
tempo 120   # two beats a second
voice lead program 73 volume 90 pan -10
voice kit drums
lead: !70 C4/4 F#4/8 Bb4 | [C4 E4 G4]/2 r/4 ( A4/8. )x2 E5/1*2~-3
kit: ( n36/4 n38 )x2
)");
  EXPECT_DOUBLE_EQ(sheet.tempo, 120.0);
  ASSERT_EQ(sheet.voices.size(), 2u);
  const auto& lead = sheet.voices[0];
  EXPECT_EQ(lead.program, 73);
  EXPECT_EQ(lead.pan, -10);
  ASSERT_EQ(lead.notes.size(), 9u);
  // C4 is middle C; a length carries on to the next note that gives none.
  EXPECT_EQ(lead.notes[0].key, 60);
  EXPECT_EQ(lead.notes[0].velocity, 70);
  EXPECT_EQ(lead.notes[1].key, 66);
  EXPECT_DOUBLE_EQ(lead.notes[1].length, 0.5);
  EXPECT_EQ(lead.notes[2].key, 70);
  EXPECT_DOUBLE_EQ(lead.notes[2].start, 1.5);
  // The chord's three notes start together; the rest only moves time on.
  for (int i = 3; i < 6; ++i) EXPECT_DOUBLE_EQ(lead.notes[i].start, 2.0);
  EXPECT_DOUBLE_EQ(lead.notes[6].start, 5.0);
  EXPECT_DOUBLE_EQ(lead.notes[6].length, 0.75);
  EXPECT_DOUBLE_EQ(lead.notes[7].start, 5.75);
  EXPECT_DOUBLE_EQ(lead.notes[8].length, 8.0);
  EXPECT_DOUBLE_EQ(lead.notes[8].glide, -3.0);
  EXPECT_DOUBLE_EQ(sheet.LengthInBeats(), 14.5);
  EXPECT_TRUE(sheet.voices[1].drums);
  ASSERT_EQ(sheet.voices[1].notes.size(), 4u);  // a group that ends the line
  EXPECT_EQ(sheet.voices[1].notes[3].key, 38);
}

TEST(ScoreText, MistakesNameTheirLine) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"voice a\na: H4/4", 2},
      {"voice a\n\na: C4/3x", 3},
      {"voice a\nb: C4/4", 2},
      {"voice a\na: [C4 E4/4", 2},
      {"voice a\na: ( C4/4 )", 2},
      {"voice a\na: C4/4 )x2", 2},
      {"voice a program 200\na: C4", 1},
      {"tempo fast", 1},
      {"voice a\nvoice a", 2},
      {"voice a", 1},  // no notes
      {"loop\nvoice a\nvoice b\na: C4/1\nb: C4/2", 5},
  };
  for (const auto& c : cases) {
    try {
      Parse(c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const Score::Error& error) {
      EXPECT_EQ(error.Line(), c.line) << c.text << ": " << error.what();
    }
  }
}

float Peak(const Score::Samples& samples) {
  float peak = 0.0f;
  for (float s : samples.interleaved) peak = std::max(peak, std::fabs(s));
  return peak;
}

TEST(ScoreRender, AnEffectRingsOutAndFadesAndALoopJoinsItself) {
  const Score::Sheet effect = Parse("tempo 120\ntail 0.5\npeak 0.5\nvoice a program 0\na: C5/4");
  const Score::Samples once = Score::Render(effect, MIROU_SOUND_FONT);
  EXPECT_EQ(once.Frames(), std::size_t(Score::kSampleRate * 1.0));  // half a second and its tail
  EXPECT_NEAR(Peak(once), 0.5f, 1e-4f);
  EXPECT_EQ(once.interleaved.back(), 0.0f);

  // Held strings over the bar line: a loop must not jump where its end meets its start.
  const Score::Sheet tune =
      Parse("tempo 120\nloop\npeak 0.5\nvoice s program 48\ns: [C4 E4 G4]/1 [A3 C4 E4]/1");
  const Score::Samples loop = Score::Render(tune, MIROU_SOUND_FONT);
  ASSERT_EQ(loop.Frames(), std::size_t(Score::kSampleRate * 4));
  EXPECT_NEAR(Peak(loop), 0.5f, 1e-4f);
  float largestStep = 0.0f;
  for (std::size_t i = 2; i < loop.interleaved.size(); ++i)
    largestStep = std::max(largestStep, std::fabs(loop.interleaved[i] - loop.interleaved[i - 2]));
  const float joinStep =
      std::fabs(loop.interleaved[0] - loop.interleaved[loop.interleaved.size() - 2]);
  EXPECT_LE(joinStep, largestStep);
  // The ring-out of the last chord is heard under the first one.
  EXPECT_GT(std::fabs(loop.interleaved[0]) + std::fabs(loop.interleaved[1]), 0.0f);
}

}  // namespace
