#pragma once
// Builds scene objects from content: plain objects, template instances with their overrides, and
// templates that include others. Objects and components are made first and their members set in
// a second pass, so references may point at objects written further down. Used inside a loading
// scope; only the scene module's .cpp files include this.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/scene/content_reader.h"

namespace Engine {

class Scene;
class Template;
class Transform;

// The parsed file behind a template.
struct TemplateAccess {
  static const nlohmann::ordered_json& Document(const Template& t);
  static void SetDocument(Template& t, nlohmann::ordered_json document, std::string label);
  static bool Reported(const Template& t);
  static void SetReported(const Template& t);
};

class ContentBuilder {
 public:
  // A node of a file: {"name": ..., "components": [...], "children": [...]}, or a template
  // instance {"template": "button", overrides...}. Made under `parent`, else as a root of `scene`
  // (the active scene when null).
  SceneObject& BuildNode(const nlohmann::ordered_json& node, const ReadContext& context,
                         const std::string& path, Scene* scene, Transform* parent);
  SceneObject& BuildTemplate(const Template& t, Scene* scene, Transform* parent);
  // Sets the members read while building, in the order they were met.
  void Finish();

 private:
  struct Pending {
    Ref<Object> target;
    const nlohmann::ordered_json* members;
    ReadContext context;
    std::string path;
    bool muted;
  };

  void Layer(SceneObject& object, const nlohmann::ordered_json& node, const ReadContext& context,
             const std::string& path);
  void Components(SceneObject& object, const nlohmann::ordered_json& list,
                  const ReadContext& context, const std::string& path);
  void Children(SceneObject& object, const nlohmann::ordered_json& list, const ReadContext& context,
                const std::string& path);
  void Defer(Object& target, const nlohmann::ordered_json& members, const ReadContext& context,
             const std::string& path);

  std::vector<Pending> pending_;
  std::vector<const Template*> building_;
  std::vector<const Template*> used_;
};

}  // namespace Engine
