#pragma once
// Describes the demonstration components to the reflection registry: the components that only
// the demonstration scenes use, to try out a mesh, a texture effect, a plot, a binding or the
// studio kit's services. The game itself never names them.

namespace Mirou::Showcase {

void RegisterTypes();

}  // namespace Mirou::Showcase
