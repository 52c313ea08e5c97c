/*
 * Guards the run, stop and revert cycle that concrete animations fill in through DoRun, DoStop and
 * DoRevert. isRunning_ ties them together: Run raises it, while Stop and Revert act only when it
 * is up and lower it first. Enabling and disabling go through the same public calls, as far as
 * baseConfig asks for it.
 */
#include "framework/movement/mono_anim/mono_anim.h"

#include <algorithm>
#include <memory>
#include <span>

#include "engine/reflect/type_builder.h"

namespace Lumora::MonoAnim {

std::vector<std::string> AMonoAnimBase::ConfigBase::Tags() const {
  // Starts with one entry so that back() is valid. Each separator opens a new entry, so "a, b"
  // gives "a", an empty tag and "b".
  std::vector<std::string> out(1);
  for (char c : tags) {
    if (c == ' ' || c == ',' || c == ';')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

void AMonoAnimBase::Run() {
  // Does nothing unless a run is still active. With the option off, a second Run calls DoRun again
  // over the first.
  if (baseConfig.revertBeforeRun) Revert();
  // Raised before DoRun, so that a Stop or Revert made from inside it is not ignored.
  isRunning_ = true;
  DoRun();
  DefaultOnRun();
}

void AMonoAnimBase::Revert() {
  if (!isRunning_) return;
  // Lowered before the hooks, so a Stop or Revert called from them returns at once and the
  // callback isn't repeated.
  isRunning_ = false;
  DoRevert();
  InvokeOnRevert();
}

// Leaves the state where it stands: a Revert afterwards finds the flag down and restores nothing.
void AMonoAnimBase::Stop() {
  if (!isRunning_) return;
  isRunning_ = false;
  DoStop();
  InvokeOnStop();
}

// Compares whole tags with case: "fade" doesn't match "fadeIn".
bool AMonoAnimBase::IsTagged(const std::string& s) const {
  std::vector<std::string> tags = baseConfig.Tags();
  return std::find(tags.begin(), tags.end(), s) != tags.end();
}

bool AMonoAnimBase::IsTagged(LogicOperatorType logic, const std::vector<std::string>& ss) const {
  // A plain bool array, because std::vector<bool> packs its bits and can't be viewed as a span of
  // bool.
  auto values = std::make_unique<bool[]>(ss.size());
  for (std::size_t i = 0; i < ss.size(); ++i) values[i] = IsTagged(ss[i]);
  return LogicOperatorTypeUtils::Combine(logic, std::span<const bool>(values.get(), ss.size()));
}

void AMonoAnimBase::OnEnable() {
  if (baseConfig.runOnEnable) Run();
}

void AMonoAnimBase::OnDisable() {
  if (baseConfig.revertOnDisable) Revert();
}

// Registered as AMonoAnim, without the Base of the C++ name; the nested configs follow the same
// prefix.
void AMonoAnimBase::Describe(Engine::TypeBuilder<AMonoAnimBase>& type) {
  type.Name("Lumora.MonoAnim.AMonoAnim").Base<Engine::Component>();
}

void AMonoAnimBase::ConfigBase::Describe(Engine::TypeBuilder<ConfigBase>& type) {
  type.Name("Lumora.MonoAnim.AMonoAnim.ConfigBase")
      .Constructor<>()
      .Field("tags", &ConfigBase::tags)
      .Field("runOnEnable", &ConfigBase::runOnEnable)
      .Field("revertBeforeRun", &ConfigBase::revertBeforeRun)
      .Field("revertOnDisable", &ConfigBase::revertOnDisable)
      .Field("duration", &ConfigBase::duration);
}

void AMonoAnimBase::ConfigEvent::Describe(Engine::TypeBuilder<ConfigEvent>& type) {
  type.Name("Lumora.MonoAnim.AMonoAnim.ConfigEvent")
      .Constructor<>()
      .Field("onStart", &ConfigEvent::onStart)
      .Field("onComplete", &ConfigEvent::onComplete)
      .Field("onRevert", &ConfigEvent::onRevert)
      .Field("onStop", &ConfigEvent::onStop);
}

void AMonoAnimBase::ConfigAnim::Describe(Engine::TypeBuilder<ConfigAnim>& type) {
  type.Name("Lumora.MonoAnim.AMonoAnim.ConfigAnim").Constructor<>();
}

// Adds useFrom on top of ConfigAnim; configs with a start value name this type as their base.
void AMonoAnimBase::ConfigAnimWithFrom::Describe(Engine::TypeBuilder<ConfigAnimWithFrom>& type) {
  type.Name("Lumora.MonoAnim.AMonoAnim.ConfigAnimWithFrom")
      .Base<ConfigAnim>()
      .Constructor<>()
      .Field("useFrom", &ConfigAnimWithFrom::useFrom);
}

}  // namespace Lumora::MonoAnim
