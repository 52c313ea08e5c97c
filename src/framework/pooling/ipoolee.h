#pragma once
// For a pooled component that wants to hear of its life in the pool: made, given back, reused.

namespace Lumora {

class IPoolee {
 public:
  virtual ~IPoolee() = default;
  // Right after the pool made it; a fresh instance hears nothing else until it is given back.
  virtual void OnPoolInstantiated() = 0;
  // After it went back into its pool, inactive.
  virtual void OnPooled() = 0;
  // After it was taken out again, active under its new parent.
  virtual void OnUnpooled() = 0;
};

}  // namespace Lumora
