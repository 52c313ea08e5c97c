#pragma once
// Runs the size fitters and layout groups of a branch: widths first over the whole branch, then
// heights, each from the top down, so a wrapped label's height sees its final width.

namespace Engine {

class SceneObject;

namespace LayoutRebuild {
void Run(SceneObject& root);
}  // namespace LayoutRebuild
}  // namespace Engine
