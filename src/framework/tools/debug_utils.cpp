#include "framework/tools/debug_utils.h"

#include "engine/base/bounds.h"
#include "engine/base/preferences.h"
#include "engine/render/debug_draw.h"
#include "framework/util/box_extensions.h"

namespace Lumora::DebugUtils {

void DrawWireCube(Engine::Vector3 center, Engine::Vector3 size, Engine::Color color, float duration,
                  bool depthTest) {
  for (const auto& [from, to] : MathExtensions::GetEdges(Engine::Bounds(center, size))) {
    Engine::DebugDraw::DrawLine(from, to, color, duration, depthTest);
  }
}

void ClearData() { Engine::Preferences::DeleteAll(); }

}  // namespace Lumora::DebugUtils
