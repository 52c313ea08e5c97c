/*
 * Encodes interleaved stereo samples to Vorbis at a variable bit rate and gathers the Ogg pages in
 * memory. Samples pass from the analysis state to blocks, then packets, then pages, which Append
 * copies into one byte buffer. The file is touched only once the stream is complete.
 */
#include "tools/audio/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/files.h"

namespace Score {

namespace {

constexpr float kQuality = 0.3f;  // about 110 kbit/s for stereo music
constexpr int kBlock = 1024;

// Copies the page at once, because its header and body point into memory the stream reuses on
// later calls.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

void WriteOgg(const Samples& samples, const std::filesystem::path& file) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, kQuality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the encoder refused the format");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);  // a fixed serial keeps the file the same from build to build

  // The three header packets go first, in this order, and are flushed so that audio begins on a
  // fresh page, as Vorbis in Ogg requires.
  std::vector<std::uint8_t> bytes;
  ogg_packet header, commentPacket, codebook;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebook);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codebook);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) Append(bytes, page);

  const std::size_t frames = samples.Frames();
  // 2500 frames go in as 1024, 1024, 452 and then 0; empty input sends just the 0.
  for (std::size_t at = 0;; at += kBlock) {
    const std::size_t count = at < frames ? std::min<std::size_t>(kBlock, frames - at) : 0;
    if (count > 0) {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
      for (std::size_t f = 0; f < count; ++f) {
        buffer[0][f] = samples.interleaved[(at + f) * 2];
        buffer[1][f] = samples.interleaved[(at + f) * 2 + 1];
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // 0 ends the stream
    // The encoder holds samples back until a block is full, so one write may yield no block or
    // several.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) Append(bytes, page);
      }
    }
    if (count == 0) break;
  }
  while (ogg_stream_flush(&stream, &page) != 0) Append(bytes, page);

  // Cleared in reverse order of setup, since the block refers to the analysis state and that state
  // to the info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);

  const Engine::FileResult written = Engine::WriteFileAtomic(
      file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!written) throw std::runtime_error(written.error);
}

}  // namespace Score
