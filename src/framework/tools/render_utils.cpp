#include "framework/tools/render_utils.h"

namespace Lumora {

namespace RenderUtils {
PropertyBlock& MPB() {
  static PropertyBlock block;
  return block;
}
}  // namespace RenderUtils

}  // namespace Lumora
