/*
 * Turns a parsed score into stereo samples. Schedule sets up the synthesiser's channels and
 * flattens the notes of all voices into one list of events in frame order. Render walks that list,
 * and Write fills the samples up to each event's frame before the event is sent, so it is heard
 * from that frame on. The ring-out is then laid over the start or faded, and Level scales the
 * result.
 */
#include "tools/audio/render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace Score {

namespace {

constexpr int kDrumChannel = 9;
// Pitch bends are sent this often while a note glides, and cover a full octave either way.
constexpr double kGlideStep = 0.01;
// Used both as the wheel range sent to the synthesiser and as the divisor in Bend; if the two
// differed, glides would miss their pitch.
constexpr int kBendRange = 12;
// A looping tune renders this long past its end, for the ring-out laid over its start.
constexpr double kLoopRingOut = 3.0;
constexpr double kFadeSeconds = 0.03;

struct Event {
  std::size_t frame;
  int order;  // at one frame: bends, then note offs, then note ons
  int channel;
  int key;
  int value;  // velocity, or a bend from 0 to 16383
};

// Members are destroyed in reverse order, so the synthesiser goes before the settings it was built
// from; keep settings declared first.
struct Synth {
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{
      new_fluid_settings(), &delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, &delete_fluid_synth};

  explicit Synth(const std::filesystem::path& soundFont) {
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", 0.5);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    synth.reset(new_fluid_synth(settings.get()));
    if (!synth) throw std::runtime_error("the synthesiser could not start");
    if (fluid_synth_sfload(synth.get(), soundFont.c_str(), 1) == FLUID_FAILED)
      throw std::runtime_error("cannot read the sound font " + soundFont.string());
  }
};

std::size_t FrameAt(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

// The wheel rests at 8192, so 3 semitones give 8192 + 3 / 12 * 8192 = 10240. A full octave up
// gives 16384, which the clamp brings back to 16383.
int Bend(double semitones) {
  const double value = 8192.0 + semitones / kBendRange * 8192.0;
  return std::clamp(static_cast<int>(std::lround(value)), 0, 16383);
}

std::vector<Event> Schedule(const Sheet& sheet, fluid_synth_t* synth) {
  std::vector<Event> events;
  const double beat = sheet.SecondsPerBeat();
  int nextChannel = 0;
  for (const Voice& voice : sheet.voices) {
    int channel = kDrumChannel;
    if (!voice.drums) {
      // Tuned voices take channels 0 to 8, then 10 onwards. Drum voices share channel 9, so the
      // volume, pan and reverb of the last one hold for them all.
      if (nextChannel == kDrumChannel) ++nextChannel;
      channel = nextChannel++;
      fluid_synth_program_change(synth, channel, voice.program);
      fluid_synth_pitch_wheel_sens(synth, channel, kBendRange);
    }
    fluid_synth_cc(synth, channel, 7, voice.volume);
    fluid_synth_cc(synth, channel, 10, voice.pan + 64);
    fluid_synth_cc(synth, channel, 91, voice.reverb);
    for (const Note& note : voice.notes) {
      const double on = note.start * beat;
      // Drums ring on their own; tuned notes leave a breath before the next.
      const double off = on + note.length * beat * (voice.drums ? 1.0 : 0.92);
      if (note.glide != 0.0) {
        for (double t = on; t < off; t += kGlideStep) {
          // Runs from 0 to just below 1. When on equals off the loop does not run, so nothing is
          // divided by zero.
          const double share = (t - on) / (off - on);
          events.push_back({FrameAt(t), 0, channel, 0, Bend(note.glide * share)});
        }
      }
      events.push_back({FrameAt(on), 2, channel, note.key, note.velocity});
      events.push_back({FrameAt(off), 1, channel, note.key, 0});
      // A bend belongs to the channel, not to the note: without this return to the centre, the
      // voice's next plain note would sound off pitch.
      if (note.glide != 0.0) events.push_back({FrameAt(off) + 1, 1, channel, 0, Bend(0.0)});
    }
  }
  // A key released and struck again on one frame must be released first, or the release would end
  // the new note.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
  });
  return events;
}

void Write(fluid_synth_t* synth, Samples& out, std::size_t untilFrame) {
  const std::size_t have = out.Frames();
  if (untilFrame <= have) return;
  const std::size_t count = untilFrame - have;
  out.interleaved.resize(untilFrame * 2);
  // Taken after the resize, which may move the buffer. Left starts at offset 0 and right at offset
  // 1, each stepping two floats.
  float* at = out.interleaved.data() + have * 2;
  if (fluid_synth_write_float(synth, static_cast<int>(count), at, 0, 2, at, 1, 2) != FLUID_OK)
    throw std::runtime_error("the synthesiser failed while rendering");
}

void Level(Samples& samples, double peak) {
  float loudest = 0.0f;
  for (float s : samples.interleaved) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 0.0f) throw std::runtime_error("the score renders to silence");
  const float gain = static_cast<float>(peak) / loudest;
  for (float& s : samples.interleaved) s *= gain;
}

}  // namespace

Samples Render(const Sheet& sheet, const std::filesystem::path& soundFont) {
  Synth synth(soundFont);
  const std::vector<Event> events = Schedule(sheet, synth.synth.get());
  const double seconds = sheet.LengthInBeats() * sheet.SecondsPerBeat();
  const std::size_t length = FrameAt(seconds);

  Samples samples;
  for (const Event& e : events) {
    Write(synth.synth.get(), samples, e.frame);
    if (e.order == 0 || (e.order == 1 && e.key == 0))
      fluid_synth_pitch_bend(synth.synth.get(), e.channel, e.value);
    else if (e.order == 1)
      fluid_synth_noteoff(synth.synth.get(), e.channel, e.key);
    else
      fluid_synth_noteon(synth.synth.get(), e.channel, e.key, e.value);
  }
  if (sheet.loop) {
    Write(synth.synth.get(), samples, length + FrameAt(kLoopRingOut));
    // What rings on past the end is heard again at the start of the next round.
    const std::size_t period = length * 2;
    // The modulo lets a ring-out outlast the tune: a loop of one second gets its three extra
    // seconds added as three layers. The period is even, so left stays on left.
    for (std::size_t i = period; i < samples.interleaved.size(); ++i)
      samples.interleaved[i % period] += samples.interleaved[i];
    samples.interleaved.resize(length * 2);
  } else {
    const std::size_t total = length + FrameAt(sheet.tail);
    Write(synth.synth.get(), samples, total);
    // The min keeps the index below from passing under zero when the sound is shorter than the
    // fade.
    const std::size_t fade = std::min(FrameAt(kFadeSeconds), total);
    for (std::size_t f = 0; f < fade; ++f) {
      const float gain = static_cast<float>(f) / static_cast<float>(fade);
      samples.interleaved[(total - 1 - f) * 2] *= gain;
      samples.interleaved[(total - 1 - f) * 2 + 1] *= gain;
    }
  }
  // Comes last, because the overlay and the fade can both change the loudest sample.
  Level(samples, sheet.peak);
  return samples;
}

}  // namespace Score
