#pragma once
// The grid cells of a straight segment between two cells, computed lazily: the classic line, and
// the cells that an anti-aliased line of the same integer error algorithm would shade. Both start
// at from, end at to and never yield a cell twice.

#include "engine/base/lazy_sequence.h"
#include "engine/base/vector.h"

namespace Lumora::Bresenham {

Engine::LazySequence<Engine::Vector2Int> SegmentCoordinates(Engine::Vector2Int from,
                                                            Engine::Vector2Int to);
Engine::LazySequence<Engine::Vector2Int> SegmentCoordinatesAA(Engine::Vector2Int from,
                                                              Engine::Vector2Int to);

}  // namespace Lumora::Bresenham
