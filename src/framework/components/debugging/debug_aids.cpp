/*
 * Times stretches between lifecycle moments, logs wired text, times wired calls, and removes debug
 * objects as they are created. DurationDebugger keeps its start times and labels in two
 * process-wide maps keyed by mode, so one instance can open a measurement and another can close
 * it. Work decides between StartNew and EndLatest, while the removing components act in OnCreate.
 * The Describe functions register the types for reflection.
 */
#include "framework/components/debugging/debug_aids.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/content_flags.h"
#include "engine/scene/destroy.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene_object.h"
#include "framework/core/runtime/super_log.h"
#include "framework/core/scene/timed_routines.h"
#include "framework/util/time_utils.h"

namespace Lumora {

namespace {
// A value that the enum's type information does not list comes out as its number, such as "7".
std::string ModeName(DurationDebugger::Mode mode) {
  const Engine::EnumEntry* entry =
      Engine::TypeOf<DurationDebugger::Mode>().FindEnum(static_cast<std::int64_t>(mode));
  return entry ? entry->name : std::to_string(static_cast<int>(mode));
}
}  // namespace

// A function-local static is built on the first call, so the map is ready however early a
// component asks. StartNew writes an entry and EndLatest erases it, so an entry means that its
// mode is running.
std::map<DurationDebugger::Mode, std::int64_t>& DurationDebugger::StartedTime() {
  static std::map<Mode, std::int64_t> started;
  return started;
}

// A label stays after its measurement ends, until the next start of the same mode overwrites it.
std::map<DurationDebugger::Mode, std::string>& DurationDebugger::LatestLabel() {
  static std::map<Mode, std::string> labels;
  return labels;
}

void DurationDebugger::Write(const std::string& line) const {
  SuperLog::Log(line, this, "DurationDebugger");
}

void DurationDebugger::Work() {
  if (end) {
    EndLatest();
    return;
  }
  // A mode has room for one start time, so a second start would overwrite the first. Ending it
  // here still logs its duration: starts at 0 ms and 40 ms log "took 40ms", then measure afresh.
  if (StartedTime().contains(mode)) {
    Write(ModeName(mode) + " already started. Ending and restarting");
    EndLatest();
  }
  StartNew();
}

void DurationDebugger::StartNew() {
  StartedTime()[mode] = TimeUtils::CurrentTicks();
  LatestLabel()[mode] = startLabel;
  Write(startLabel + ": " + ModeName(mode) + " start");
}

void DurationDebugger::EndLatest() {
  const auto started = StartedTime().find(mode);
  if (started == StartedTime().end()) {
    Write(ModeName(mode) + " has not started");
    return;
  }
  // 10,000 ticks make a millisecond and the division drops the rest, so 259,999 ticks give 25ms.
  const std::int64_t elapsed = (TimeUtils::CurrentTicks() - started->second) / 10'000;
  // The label was stored at the start, because the component that ends may be another one with its
  // own startLabel.
  Write(LatestLabel()[mode] + ": " + ModeName(mode) + " took " + std::to_string(elapsed) + "ms");
  StartedTime().erase(started);
}

bool DurationDebugger::HasStage(LifecycleStage stage) const {
  return LifecycleStageUtils::Contains(monoStage, stage);
}

void DurationDebugger::Describe(Engine::TypeBuilder<DurationDebugger>& type) {
  type.Name("Lumora.DurationDebugger")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("mode", &DurationDebugger::mode)
      .Field("end", &DurationDebugger::end)
      .Field("startLabel", &DurationDebugger::startLabel)
      .Field("monoStage", &DurationDebugger::monoStage)
      .Method("Work", &DurationDebugger::Work)
      .Method("StartNew", &DurationDebugger::StartNew)
      .Method("EndLatest", &DurationDebugger::EndLatest)
      .Method("HasStage", &DurationDebugger::HasStage);
}

// A type outside the three cases logs nothing.
void MonoLogger::Log() {
  switch (type) {
    case LogType::Normal:
      Engine::Log::Info(text, this);
      break;
    case LogType::Warning:
      Engine::Log::Warning(text, this);
      break;
    case LogType::Error:
      Engine::Log::Error(text, this);
      break;
  }
}

void MonoLogger::Describe(Engine::TypeBuilder<MonoLogger>& type) {
  type.Name("Lumora.MonoLogger")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("text", &MonoLogger::text)
      .Field("type", &MonoLogger::type)
      .Method("Log", &MonoLogger::Log);
}

void MonoSimpleProfiler::ProfileNextFrame() {
  // The callback captures a bare this, so it may run only while the component is alive.
  ObjectExtensions::DORAWait(*this, nullptr, [this] { DoProfile(); });
}

void MonoSimpleProfiler::DoProfile() {
  TimeUtils::QuickStopwatch watch = TimeUtils::BeginStopwatch("");
  // The time covers the whole loop, not one call: 100 repetitions of 2 ms each log about 200. A
  // count of zero or less invokes nothing, yet a line is still logged.
  for (int i = 0; i < repetitions; ++i) action.Invoke();
  const std::int64_t ms = watch.Stop(false);
  Engine::Log::Info(Engine::Format(Engine::CultureInfo::Invariant(), format,
                                   Engine::TypeOf<Engine::PersistentCallList>().FullName(), ms),
                    this);
}

void MonoSimpleProfiler::Describe(Engine::TypeBuilder<MonoSimpleProfiler>& type) {
  type.Name("Lumora.MonoSimpleProfiler")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("format", &MonoSimpleProfiler::format)
      .Field("repetitions", &MonoSimpleProfiler::repetitions)
      .Field("action", &MonoSimpleProfiler::action)
      .Method("Profile", &MonoSimpleProfiler::Profile)
      .Method("ProfileNextFrame", &MonoSimpleProfiler::ProfileNextFrame);
}

void DebugOnly::OnCreate() {
  // Either flag is enough to keep the object. The component goes with its owner, so nothing may
  // touch members after this call.
  if (!Engine::ContentFlags::IsEditor() && !Engine::ContentFlags::IsDevelopment())
    Engine::DestroyImmediate(&Owner());
}

void DebugOnly::Describe(Engine::TypeBuilder<DebugOnly>& type) {
  type.Name("Lumora.DebugOnly").Base<Engine::Component>().Constructor<>();
}

PointOfInfo* PointOfInfo::Create(Engine::Vector3 position, const std::string& title,
                                 const std::string& details, Engine::Transform* parent,
                                 const std::optional<Visual>& visual) {
  if (!Engine::ContentFlags::IsEditor()) return nullptr;
  Engine::SceneObject& object = Engine::SceneObject::Create("poi-" + title);
  if (parent && parent->Alive()) object.GetTransform().SetParent(parent, false);
  // The position is in world space, so it is set after the parent; parenting afterwards could move
  // the object.
  object.GetTransform().SetPosition(position);
  PointOfInfo& info = object.AddComponent<PointOfInfo>();
  info.title = title;
  info.details = details;
  // Without a visual the note gets opaque black text and a white tint. boxBG is left null.
  info.visual = visual.value_or(Visual());
  return &info;
}

void PointOfInfo::OnCreate() {
  // Stricter than DebugOnly: a development build outside the editor loses its notes too.
  if (!Engine::ContentFlags::IsEditor()) Engine::DestroyImmediate(&Owner());
}

void PointOfInfo::Visual::Describe(Engine::TypeBuilder<Visual>& type) {
  type.Name("Lumora.PointOfInfo.Visual")
      .Attr("Serializable")
      .Constructor<>()
      .Field("textColor", &Visual::textColor)
      .Field("backgroundTint", &Visual::backgroundTint);
}

void PointOfInfo::Describe(Engine::TypeBuilder<PointOfInfo>& type) {
  type.Name("Lumora.PointOfInfo")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("boxBG", &PointOfInfo::boxBG)
      .Field("title", &PointOfInfo::title)
      .Field("details", &PointOfInfo::details)
      .Field("visual", &PointOfInfo::visual);
}

void ShouldNotHaveInPlay::Describe(Engine::TypeBuilder<ShouldNotHaveInPlay>& type) {
  type.Name("Lumora.ShouldNotHaveInPlay").Base<Engine::Component>().Constructor<>();
}

void ObjectLinkWarner::Describe(Engine::TypeBuilder<ObjectLinkWarner>& type) {
  type.Name("Lumora.ObjectLinkWarner")
      .Base<Engine::Component>()
      .Constructor<>()
      .Field("links", &ObjectLinkWarner::links);
}

}  // namespace Lumora
