#pragma once
// The scene module's own state and the operations that its public classes share: the store of
// live objects, the per-frame lists, the start queue, the destroy queue and the life-moment
// calls. Only the scene module's .cpp files include this.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/scene/component.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"

namespace Engine {

// The per-frame lists: one each for OnUpdate, OnLateUpdate and OnFixedUpdate.
enum CallListKind { kUpdateList = 0, kLateList = 1, kFixedList = 2 };

struct CallList {
  std::vector<Component*> items;  // null where a component left; squeezed before a pass
  bool holes = false;
};

struct Hook {
  FrameLoop::HookId id;
  FramePoint point;
  int order;
  std::function<void()> call;
};

struct SceneState {
  std::vector<std::unique_ptr<SceneObject>> objects;  // every live scene object, in no order
  std::vector<std::unique_ptr<Scene>> scenes;         // loaded scenes in load order
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;

  // Destroyed things whose memory waits for the frame's end.
  std::vector<std::unique_ptr<SceneObject>> deadObjects;
  std::vector<Component*> deadComponents;  // still in their owner's list
  std::vector<std::unique_ptr<Scene>> deadScenes;

  CallList lists[3];
  std::vector<Ref<Component>> startQueue;
  struct PendingDestroy {
    Ref<Object> target;
    double due;
  };
  std::vector<PendingDestroy> destroyQueue;

  int loadingDepth = 0;
  std::vector<Ref<Component>> loadingHeld;  // components whose moments are held back

  struct BuildEntry {
    std::string name;
    SceneBuilder builder;
  };
  std::vector<BuildEntry> build;

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;
  Event<Scene*, Scene*> activeSceneChanged;

  std::vector<Hook> hooks;
  FrameLoop::HookId nextHookId = 1;
  std::unique_ptr<FrameClock> clock;
  bool inFrame = false;
  bool paused = false;
  bool quitRequested = false;
  int exitStatus = 0;
  Event<bool> pausedEvent;
  Event<> quitting;
};

struct SceneInternals {
  static SceneState& State();

  // Runs one life-moment call; an exception is logged with the component as its context.
  template <class F>
  static void Call(Component& c, const char* moment, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      ReportException(c, moment, e.what());
    } catch (...) {
      ReportException(c, moment, "an exception of unknown type");
    }
  }
  static void ReportException(const LogContext& context, const char* moment, const char* what);

  // Brings a component's moments in line with its state: OnLoaded, OnCreate, OnEnable or
  // OnDisable as due. Held back while a loading scope is open.
  static void Sync(Component& c);
  static void SyncSubtree(SceneObject& root);
  static void CloseLoadingScope();

  // Per-frame lists.
  static void Register(Component& c);
  static void Unregister(Component& c);
  static void RunList(CallListKind kind);
  static void SetSlot(Component& c, int kind, int slot);
  static void RunStartQueue();

  // Destruction and memory.
  static void Disable(Component& c);
  static void DestroyNow(Object& object);
  static void DestroyObjectNow(SceneObject& object);
  static void DestroyComponentNow(Component& component);
  static void RunDestroyQueue();
  static void ReleaseDestroyed();
  static void ClearAll();

  // Hierarchy and scenes.
  static SceneObject& NewObject(std::string name, Scene& scene);
  static void Preorder(SceneObject& root, std::vector<SceneObject*>& out);
  static void SetScene(SceneObject& root, Scene& scene);
  // Recomputes the object's ActiveInHierarchy from its own state and its parent's, and its
  // descendants' where that changed; true when it changed.
  static bool RefreshActive(SceneObject& object);
  static Scene& ActiveOrDefault();
  static std::unique_ptr<Scene> MakeScene(std::string name, int buildIndex);
  static void MarkPersistent(Scene& scene);
  static void MoveRoot(SceneObject& root, Scene& scene);
  // Destroys the scene's objects and forgets it; `notify` raises SceneUnloaded.
  static void RemoveScene(Scene& scene, bool notify);
  static std::vector<Scene*> AllScenes();  // loaded scenes, then the persistent one
  static void Broadcast(const std::function<void(Component&)>& call, const char* moment);
};

}  // namespace Engine
