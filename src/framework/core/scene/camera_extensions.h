#pragma once
// Camera helpers for tools: the view volume as gizmo lines, and one rendering of a camera taken
// into a texture. Both leave the camera as they found it.

#include <memory>

#include "engine/graphics/camera_component.h"
#include "engine/render/texture_2d.h"

namespace Lumora::ObjectExtensions {

// The camera's view volume in its own space, under the camera's placement; the gizmo matrix is
// put back afterwards.
void DrawGizmosFrustum(const Engine::CameraComponent& camera);

// Renders the camera once into a screen-sized target and returns its viewport's pixels, opaque.
std::unique_ptr<Engine::Texture2D> RenderToTexture2D(Engine::CameraComponent& camera);

namespace Detail {
// Points the camera at a temporary width × height target for one rendering, reads block of it
// and puts back the camera's target, also on failure.
std::unique_ptr<Engine::Texture2D> RenderOnce(Engine::CameraComponent& camera, int width,
                                              int height, Engine::RectInt block);
}  // namespace Detail

}  // namespace Lumora::ObjectExtensions
