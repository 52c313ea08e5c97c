#pragma once
// Decodes a binary object-graph stream into a Graph. The reader trusts nothing in the bytes:
// every length is checked against what is left, nesting is bounded, ids must be unique and
// every reference must name an object of the stream. A broken stream throws Nrbf::FormatError.

#include <span>
#include <string_view>

#include "framework/core/save/nrbf_records.h"

namespace Lumora::Nrbf {

// Inline records nested deeper than this are refused.
inline constexpr int MaxNesting = 64;

Graph Read(std::span<const std::byte> bytes);
Graph Read(std::string_view bytes);

}  // namespace Lumora::Nrbf
