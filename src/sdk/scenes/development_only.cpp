/*
 * Two components that do their work once, on creation: one switches its object off outside
 * development content, the other starts the SDK if nothing has yet.
 */
#include "sdk/scenes/development_only.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/scene_object.h"
#include "sdk/korvo_sdk.h"

namespace Korvo {

void DevelopmentOnly::OnCreate() {
  // Deactivated, not destroyed: the object stays in the scene.
  if (!Engine::ContentFlags::IsDevelopment()) Owner().SetActive(false);
}

void DevelopmentOnly::Describe(Engine::TypeBuilder<DevelopmentOnly>& type) {
  type.Base<Engine::Component>().Constructor<>();
}

}  // namespace Korvo

namespace Korvo {

void SdkStartUp::OnCreate() {
  if (!KorvoSdk::isInitialized) KorvoSdk::InitOnStartup();
}

void SdkStartUp::Describe(Engine::TypeBuilder<SdkStartUp>& type) {
  type.Base<Engine::Component>().Constructor<>();
}

}  // namespace Korvo
