/*
 * Turns asset files into engine objects for the content store. Each loader here reads its whole
 * file, builds the object and returns it wrapped in a Value; on failure it reports to
 * ContentErrors under the request's label and returns an empty Value. AddAll ties the loaders to
 * folders and extensions. The material loader also calls back into the store for its textures, so
 * loading one asset can load others.
 */
#include "engine/graphics/content_loaders.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/json_text.h"
#include "engine/graphics/model.h"
#include "engine/graphics/render_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/scene/content_errors.h"
#include "engine/scene/resources.h"

namespace Engine::GraphicsLoaders {

// In svg_atlas.cpp.
Value LoadSvg(const AssetRequest& request);

namespace {

using json = nlohmann::ordered_json;

std::optional<std::string> ReadText(const AssetRequest& request) {
  // Binary mode keeps the bytes as they are on every platform, which the PNG loaders sharing this
  // function depend on.
  std::ifstream in(request.file, std::ios::binary);
  if (!in) {
    ContentErrors::Report(request.label, "", "cannot read the file");
    return std::nullopt;
  }
  std::stringstream text;
  // An empty file gives an empty string, not nullopt, so it is left to the caller's parser to
  // judge it.
  text << in.rdbuf();
  return text.str();
}

// Reports its own failures, so callers just pass on an empty result without a second message.
std::shared_ptr<Texture2D> ReadPng(const AssetRequest& request) {
  std::optional<std::string> bytes = ReadText(request);
  if (!bytes) return nullptr;
  // The 1 x 1 size only gets the texture made; the picture's own size is known after LoadImage.
  auto texture = std::make_shared<Texture2D>(1, 1);
  if (!texture->LoadImage(
          std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))) {
    ContentErrors::Report(request.label, "", "not a picture that can be read");
    return nullptr;
  }
  return texture;
}

Value LoadModel(const AssetRequest& request) {
  std::optional<std::string> text = ReadText(request);
  if (!text) return Value();
  std::string error;
  std::optional<ModelDescription> model = Models::Parse(*text, error);
  if (!model) {
    ContentErrors::Report(request.label, "", error);
    return Value();
  }
  // The name has to be filled in before Bake, which is given the finished description.
  if (model->name.empty()) model->name = request.path;
  return Value::From(Models::Bake(*model));
}

Value LoadTexture(const AssetRequest& request) {
  std::shared_ptr<Texture2D> texture = ReadPng(request);
  return texture ? Value::From(texture) : Value();
}

Value LoadPngSprite(const AssetRequest& request) {
  std::shared_ptr<Texture2D> texture = ReadPng(request);
  if (!texture) return Value();
  auto sprite = std::make_shared<Sprite>();
  sprite->name = request.path;
  sprite->texture = texture;
  // The sprite covers the whole picture: a 256 x 128 file gives the rectangle (0, 0, 256, 128).
  sprite->rect = Rect(0, 0, float(texture->Width()), float(texture->Height()));
  return Value::From(sprite);
}

// {"shader": "Lit/VertexColor", "colors": {"_Color": "#FFF4E0"}, "floats": {"_FillAmount": 0},
//  "textures": {"_MainTex": "art/cup/tea.png"}, "transparent": false, "renderQueue": 3000}
Value LoadMaterial(const AssetRequest& request) {
  std::optional<std::string> text = ReadText(request);
  if (!text) return Value();
  json doc = JsonText::ParseOrdered(*text);
  // Reports the problem with a path into the document, such as "/colors/_Color", and returns the
  // empty Value so that a check can fail in one statement. The first failure ends the load, and
  // the partly filled material is dropped.
  auto fail = [&](const std::string& at, const std::string& message) {
    ContentErrors::Report(request.label, at, message);
    return Value();
  };
  // Must come before the lookup of "shader", because value() throws on anything that is not an
  // object.
  if (!doc.is_object()) return fail("", "expected a material object");
  std::string shaderName = doc.value("shader", "Lit/VertexColor");
  const Shader* shader = Shader::Find(shaderName);
  if (!shader) return fail("/shader", "no shader named \"" + shaderName + "\"");
  auto material = std::make_shared<Material>(*shader);
  material->name = request.path;
  // The ordered document gives the members as they stand in the file, so settings are applied, and
  // the first error found, in that order.
  for (const auto& [key, value] : doc.items()) {
    const std::string at = "/" + key;
    // Already used to create the material; without this skip it would be refused below as unknown.
    if (key == "shader") continue;
    if (key == "colors" && value.is_object()) {
      for (const auto& [name, c] : value.items()) {
        Color color;
        // The string test comes first because get<std::string>() throws on other kinds.
        if (!c.is_string() || !ColorUtility::TryParseHtmlString(c.get<std::string>(), color))
          return fail(at + "/" + name, "expected a colour such as \"#D9A877\"");
        material->SetColor(name, color);
      }
    } else if (key == "floats" && value.is_object()) {
      for (const auto& [name, f] : value.items()) {
        if (!f.is_number()) return fail(at + "/" + name, "expected a number");
        material->SetFloat(name, f.get<float>());
      }
    } else if (key == "textures" && value.is_object()) {
      for (const auto& [name, path] : value.items()) {
        // Going through the store lets a material name a sprite as well as a texture. A value that
        // is not a string stays empty and fails at the check below.
        Value loaded = path.is_string() ? Resources::LoadValue(path.get<std::string>()) : Value();
        std::shared_ptr<Texture2D> texture;
        if (loaded.Is<Texture2D>()) texture = loaded.As<std::shared_ptr<Texture2D>>();
        // Only the sprite's texture is taken, not its rectangle, so the material gets the whole
        // picture.
        if (loaded.Is<Sprite>()) texture = loaded.As<std::shared_ptr<Sprite>>()->texture;
        if (!texture) return fail(at + "/" + name, "no texture at " + path.dump());
        material->SetTexture(name, texture);
      }
    } else if (key == "transparent" && value.is_boolean()) {
      material->SetTransparent(value.get<bool>());
    } else if (key == "renderQueue" && value.is_number_integer()) {
      material->SetRenderQueue(value.get<int>());
    } else {
      // Known names arrive here too when their value has the wrong kind: "colors": 5 fails the
      // is_object test above and is reported at "/colors".
      return fail(at, "unknown member, or a value of the wrong kind");
    }
  }
  return Value::From(material);
}

}  // namespace

// Only the height counts: a screen 2400 pixels high gives 1.25, whatever its width. A screen
// without height gives 1.
float ArtScale() {
  Vector2Int screen = RenderSystem::ScreenSize();
  return screen.y > 0 ? float(screen.y) / 1920.0f : 1.0f;
}

// Models and materials share the .json extension, so the folder alone decides which loader reads a
// file.
void AddAll() {
  Resources::AddLoader("models", ".json", &LoadModel);
  Resources::AddLoader("materials", ".json", &LoadMaterial);
  Resources::AddLoader("art", ".svg", &LoadSvg);
  Resources::AddLoader("art", ".png", &LoadPngSprite);
  Resources::AddLoader("", ".png", &LoadTexture);
}

}  // namespace Engine::GraphicsLoaders
