/*
 * Drives an animator by name and can also sample a clip onto an object with a tween of its own.
 * Names pass through a dictionary of hashes, and the animator is looked up on demand and kept in a
 * slot. Two kinds of tween are started, each under its own id: parameter tweens under the
 * animator, direct plays under the target object with a fixed tag. OnDestroy rebuilds the same ids
 * to stop them, so the ids must be formed alike in both places.
 */
#include "framework/components/animation/animator_wrapper.h"

#include <cmath>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/shortcuts.h"

namespace Lumora {

namespace {
using Engine::Animator;
// Second half of the direct-play id; it keeps those tweens apart from others that belong to the
// same object.
constexpr const char* kDirectPlay = "direct_play_anim_clip";
}  // namespace

Animator* AnimatorWrapper::Found() {
  return ObjectExtensions::AutoGetAndCache(this, animator, true);
}

// States, triggers and floats share one dictionary, since the hash depends only on the text.
// Entries stay for the component's lifetime.
int AnimatorWrapper::GetHash(const std::string& s) {
  auto it = animHashDict.find(s);
  if (it == animHashDict.end()) it = animHashDict.emplace(s, Animator::StringToHash(s)).first;
  return it->second;
}

void AnimatorWrapper::Play(const std::string& state) {
  if (Animator* a = Found()) a->Play(GetHash(state), -1);
}

void AnimatorWrapper::SetTrigger(const std::string& trig) {
  if (Animator* a = Found()) a->SetTrigger(GetHash(trig));
}

void AnimatorWrapper::SetFloat(const std::string& fl, float val) {
  if (Animator* a = Found()) a->SetFloat(GetHash(fl), val);
}

// `from` is written to the parameter at once, so the tween's getter finds it as the start: from
// 0.2 to 1 sets 0.2 and then climbs. The callbacks capture the hash and an animator reference, not
// this component. The id names the animator and not the parameter, so tweens of different
// parameters run side by side and can be stopped together.
Engine::Tween AnimatorWrapper::DoFloat(const std::string& name, std::optional<float> from, float to,
                                       float duration) {
  Animator* found = Found();
  if (!found) return {};
  const int hash = GetHash(name);
  if (from) found->SetFloat(hash, *from);
  Engine::Ref<Animator> a = found;
  return Engine::Tweens::To<float>([a, hash] { return a ? a->GetFloat(hash) : 0.0f; },
                                   [a, hash](float v) {
                                     if (a) a->SetFloat(hash, v);
                                   },
                                   to, duration)
      .SetId(Engine::TweenId(*found))
      .SetLink(found->Owner());
}

bool AnimatorWrapper::StateIs(const Engine::AnimatorStateInfo& info, const std::string& str,
                              bool checkTag) {
  return checkTag ? info.IsTag(str) : info.IsName(str);
}

bool AnimatorWrapper::IsAtState(const std::string& str, bool checkTag) {
  Animator* a = Found();
  // The order matters: the layer count is tested before layer 0 is queried.
  return a && a->layerCount() > 0 && StateIs(a->GetCurrentStateInfo(0), str, checkTag);
}

bool AnimatorWrapper::IsBeforeState(const std::string& str, bool checkTag) {
  Animator* a = Found();
  // Outside a transition this is false, so once the fade into a state has ended, only IsAtState
  // can report it.
  return a && a->layerCount() > 0 && a->IsInTransition(0) &&
         StateIs(a->GetNextStateInfo(0), str, checkTag);
}

Engine::Tween AnimatorWrapper::DirectPlay(const Engine::AnimationClip* clip,
                                          std::optional<DirectPlayParams> playParams) {
  // An absent clip returns before the kill below, so a direct play already running goes on.
  if (!clip) return {};
  Animator* found = Found();
  Engine::SceneObject& target = found ? found->Owner() : Owner();
  const DirectPlayParams params = playParams.value_or(DirectPlayParams{});
  const Engine::TweenId id(target, kDirectPlay);
  // Comes before the check on length and speed, so the earlier play also stops when the new one
  // only shows its first pose.
  Engine::Tweens::Kill(id);
  Engine::Ref<const Engine::AnimationClip> played = clip;
  Engine::Ref<Engine::SceneObject> onto = &target;
  // A clip of 2 seconds at speed 2 gives a duration of 1. A speed of 0 gives no finite result,
  // which the test below catches; its negated comparisons also catch NaN.
  const float duration = clip->length / params.speed;
  // A clip without length, or a speed of 0 or less, has no time to play through: it shows its
  // first pose and makes no tween.
  if (!(clip->length > 0) || !(params.speed > 0) || !std::isfinite(duration)) {
    clip->SampleAnimation(target, 0);
    return {};
  }
  // An override wins over the clip's own setting: 3 plays a looping clip three times.
  const int loops = params.overrideLoops ? *params.overrideLoops : (clip->IsLooping() ? -1 : 1);
  const Engine::LoopType loopType = params.loopType == DirectPlayParams::PlayLoopType::Yoyo
                                        ? Engine::LoopType::Yoyo
                                        : Engine::LoopType::Restart;
  // The tweened value is clip time, from 0 to the clip's length, while speed changes only the
  // duration. An ease therefore bends the clip's pace.
  return Engine::Tweens::Float(0, clip->length, duration,
                               [played, onto](float time) {
                                 if (played && onto) played->SampleAnimation(*onto.Get(), time);
                               })
      .SetId(id)
      .SetLink(target)
      .SetEase(params.ease)
      .SetLoops(loops, loopType);
}

// DirectPlay targets this object when there is no animator and the animator's object otherwise, so
// both ids are killed. The slot is read directly, because Found() could start a new lookup during
// destruction.
void AnimatorWrapper::OnDestroy() {
  Engine::Tweens::Kill(Engine::TweenId(Owner(), kDirectPlay));
  if (!animator.HoldsAlive()) return;
  Animator& a = *animator.Raw();
  Engine::Tweens::Kill(Engine::TweenId(a));
  Engine::Tweens::Kill(Engine::TweenId(a.Owner(), kDirectPlay));
}

// The loop type is an enum whose entries are registered separately, next to this type.
void AnimatorWrapper::DirectPlayParams::Describe(Engine::TypeBuilder<DirectPlayParams>& type) {
  type.Name("Lumora.AnimatorWrapper.DirectPlayParams")
      .Field("overrideLoops", &DirectPlayParams::overrideLoops)
      .Field("ease", &DirectPlayParams::ease)
      .Field("loopType", &DirectPlayParams::loopType)
      .Field("speed", &DirectPlayParams::speed);
}

void AnimatorWrapper::Describe(Engine::TypeBuilder<AnimatorWrapper>& type) {
  using T = AnimatorWrapper;
  type.Name("Lumora.AnimatorWrapper")
      .Base<Engine::Component>()
      .Constructor<>()
      .Method("GetHash", &T::GetHash)
      .Method("Play", &T::Play)
      .Method("SetTrigger", &T::SetTrigger)
      .Method("SetFloat", &T::SetFloat)
      .Method("DoFloat", &T::DoFloat)
      .Method("IsAtState", &T::IsAtState)
      .Method("IsBeforeState", &T::IsBeforeState)
      .Method("DirectPlay", &T::DirectPlay);
}

}  // namespace Lumora
