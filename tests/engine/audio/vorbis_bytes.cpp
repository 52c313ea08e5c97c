/*
 * Runs a sine tone through the libvorbis encoder and gathers the resulting Ogg pages in one byte
 * vector. Three header packets enter the stream first and are flushed onto pages of their own,
 * then the audio follows block by block. Packets go from analysis through the bitrate stage into
 * the Ogg stream, and Append copies out the pages it yields.
 */
#include "engine/audio/vorbis_bytes.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <stdexcept>

namespace TestSupport {

namespace {
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}
}  // namespace

std::vector<std::uint8_t> EncodeVorbis(int channels, int frequency, int samples) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, frequency, 0.1f) != 0) {
    throw std::runtime_error("vorbis encoder refused the format");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 4242);

  std::vector<std::uint8_t> out;
  ogg_page page;
  ogg_packet id, comments, codebooks, packet;
  vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&stream, &id);
  ogg_stream_packetin(&stream, &comments);
  ogg_stream_packetin(&stream, &codebooks);
  while (ogg_stream_flush(&stream, &page)) Append(out, page);

  float** buffer = vorbis_analysis_buffer(&dsp, samples);
  for (int c = 0; c < channels; ++c) {
    for (int i = 0; i < samples; ++i) buffer[c][i] = 0.1f * std::sin(0.05f * i);
  }
  vorbis_analysis_wrote(&dsp, samples);
  // A count of zero tells the encoder that the input has ended; without it the last packet would
  // not carry the end-of-stream mark.
  vorbis_analysis_wrote(&dsp, 0);
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page)) Append(out, page);
    }
  }
  while (ogg_stream_flush(&stream, &page)) Append(out, page);

  // Torn down in reverse order of set-up: the block refers to the dsp state, which refers to info.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace TestSupport
