#pragma once
// An immediate-mode layer over the picture for tools and plots: code registers a callback, and
// while a frame is built each callback runs in the repaint pass, placing labels and drawing lines
// and quads in screen pixels from the top left (y grows downwards), offset by open groups. The
// result goes on the interface's layer with a camera of its own, above the scene.

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/rect.h"
#include "engine/base/vector.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_renderer.h"

namespace Engine {

class Material;

namespace GUI {

enum class EventType { Layout, Repaint };
// Repaint inside the drawing pass, Layout anywhere else.
EventType CurrentEventType();

enum class Anchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct LabelStyle {
  TextStyle text;
  Anchor alignment = Anchor::UpperLeft;
  bool wordWrap = false;  // wrap at the rectangle's width
  bool clip = false;      // cut to the rectangle, else the text may overflow it
};

// Later coordinates are relative to the group's top-left corner until it ends.
void BeginGroup(Rect rect);
void EndGroup();
void Label(Rect rect, std::string_view text, const LabelStyle& style);

}  // namespace GUI

namespace GL {

enum class Mode { Lines, LineStrip, Quads };

// Within the drawing pass, vertices are GUI pixels once the pixel matrix is loaded; the matrix
// stack saves and restores that choice.
void PushMatrix();
void PopMatrix();
void LoadPixelMatrix();
// The material of the shapes that follow; its colour tints the vertex colours.
void SetPass(const Material& material);
void Begin(Mode mode);
void Color(Engine::Color color);
void Vertex3(float x, float y, float z);
void End();

}  // namespace GL

namespace ImmediateGui {

using Callback = std::function<void()>;
std::uint64_t Add(Callback callback);
void Remove(std::uint64_t id);
// Runs every callback in the repaint pass and appends the camera and draws; the meshes stay
// valid until the next call.
void AppendTo(Frame& frame, Vector2Int screen);
int LastDrawCount();
void Reset();

// The layer the layer draws on, the interface's.
inline constexpr int kLayer = 5;

}  // namespace ImmediateGui

}  // namespace Engine
