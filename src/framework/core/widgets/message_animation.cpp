/*
 * Builds the tween sequences that move, fade or scale a message, and reports their end. Each
 * concrete PlayAnimation kills the sequence of the previous play, puts the rectangle back to its
 * set position, fills a new sequence and then calls the base method. That base call comes last
 * because it hooks the callback on whatever sequence _animSequence holds at that moment.
 */
#include "framework/core/widgets/message_animation.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

using namespace Engine;

namespace Lumora {

void MessageAnimationBase::PlayAnimation(std::function<void()> callback) {
  // The callback is captured by value, since it runs long after this call has returned. An empty
  // one is allowed and tested at completion.
  _animSequence.OnComplete([callback] {
    if (callback) callback();
  });
}

namespace {

// Reads the label's colour again on each step and replaces only its alpha, so a tint set during
// the fade is kept. The tween holds a bare pointer, so the label has to live as long as the tween
// runs.
Tween Alpha(Label* label, float from, float to, float duration) {
  return Tweens::Float(from, to, duration, [label](float a) {
    Color c = label->color;
    c.a = a;
    label->color = c;
  });
}

}  // namespace

void FloatingAnimation::PlayAnimation(std::function<void()> callback) {
  _animSequence.Kill();
  if (_uiRect) _uiRect->SetAnchoredPosition(_rectPosition);
  _animSequence = Tweens::NewSequence();
  Label* label = _messageTxt.Get();
  if (_type == FloatType::Type1) {
    Transform& t = GetTransform();
    // The target is relative to the position at this moment: from y = 100 the item rises to 120.
    // Without the reset above, a reused item would start each play from where the last one left
    // it.
    _animSequence.Append(Tweens::MoveY(t, t.position().y + 20, 1));
    if (label) {
      Color c = label->color;
      c.a = 1;
      label->color = c;
      // Appended, so the fade waits for the one-second rise; with the default _duration of 0.5 the
      // whole play takes 1.5 seconds.
      _animSequence.Append(Alpha(label, 1, 0, _duration).SetEase(Ease::InQuad));
    }
  } else if (label) {
    Transform& text = label->GetTransform();
    Color c = label->color;
    c.a = 0;
    label->color = c;
    // A reused label still has the scale, height and alpha of its last play, so all three are set
    // back before the tweens start.
    text.SetLocalScale(Vector3::zero);
    Vector3 p = text.localPosition();
    text.SetLocalPosition(Vector3(p.x, 0, p.z));
    // Join runs a tween beside the one appended before it. With _duration 0.5 the label fades in
    // and grows from 0 to 0.5 s, then fades out while moving to local y = 30 from 0.5 to 1.5 s.
    _animSequence.Append(Alpha(label, 0, 1, _duration).SetEase(Ease::OutQuad))
        .Join(Tweens::Scale(text, 1.0f, _duration).SetEase(Ease::OutQuad))
        .Append(Alpha(label, 1, 0, 2 * _duration).SetEase(Ease::InQuad))
        .Join(Tweens::LocalMoveY(text, 30, 2 * _duration));
  }
  _animSequence.SetUpdate(true).SetLink(Owner());
  MessageAnimationBase::PlayAnimation(std::move(callback));
}

void ScalingAnimation::PlayAnimation(std::function<void()> callback) {
  _animSequence.Kill();
  if (_uiRect) _uiRect->SetAnchoredPosition(_rectPosition);
  Transform& t = GetTransform();
  // The tween is given only its end scale of 1, so the start must be set here; a reused item would
  // otherwise already stand at full size.
  t.SetLocalScale(Vector3::zero);
  _animSequence = Tweens::NewSequence();
  _animSequence.Append(Tweens::Scale(t, 1.0f, _duration).SetEase(_easeType));
  _animSequence.SetUpdate(true).SetLink(Owner());
  MessageAnimationBase::PlayAnimation(std::move(callback));
}

void MessageAnimationBase::Describe(TypeBuilder<MessageAnimationBase>& type) {
  type.Name("MessageAnimationBase").Base<Component>().Abstract();
}

void FloatingAnimation::Describe(TypeBuilder<FloatingAnimation>& type) {
  type.Name("FloatingAnimation")
      .Base<MessageAnimationBase>()
      .Constructor<>()
      .Field("_messageTxt", &FloatingAnimation::_messageTxt)
      .Field("_rectPosition", &FloatingAnimation::_rectPosition)
      .Field("_uiRect", &FloatingAnimation::_uiRect)
      .Field("_duration", &FloatingAnimation::_duration)
      .Field("_type", &FloatingAnimation::_type);
}

void ScalingAnimation::Describe(TypeBuilder<ScalingAnimation>& type) {
  type.Name("ScalingAnimation")
      .Base<MessageAnimationBase>()
      .Constructor<>()
      .Field("_uiRect", &ScalingAnimation::_uiRect)
      .Field("_rectPosition", &ScalingAnimation::_rectPosition)
      .Field("_duration", &ScalingAnimation::_duration)
      .Field("_easeType", &ScalingAnimation::_easeType);
}

}  // namespace Lumora
