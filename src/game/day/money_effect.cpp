/*
 * Plays one payment label from start to end: it is placed and reset, grows from nothing, then
 * rises and fades at once and goes back to its pool. Each stage is started by the completion of
 * the one before. With the default duration of 0.5 the growth takes 0.5 and the rise and fade take
 * 1.
 */
#include "game/day/money_effect.h"

#include "engine/base/number_text.h"
#include "engine/base/quaternion.h"
#include "engine/graphics/text_mesh.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/transform_tweens.h"
#include "framework/core/runtime/factory_object.h"

using namespace Engine;

namespace Mirou {

void MoneyEffect::SetProfitText(int profit, Vector3 position) {
  Transform& self = GetTransform();
  self.SetPosition(position);
  self.SetRotation(Quaternion::Euler(35, 27, 0));
  if (!_profitTxt) return;
  TextMesh& text = *_profitTxt;
  // A reused label still has the alpha of 0 that its last fade left, so it must be made opaque
  // again.
  text.color.a = 1;
  text.text = "+" + std::to_string(profit) + "$";
  Transform& label = text.GetTransform();
  label.SetLocalScale(Vector3(0, 0, 0));
  const float duration = _duration;
  const float rise = position.y + 0.1f;
  // The callbacks run later, when the label may be gone, so they hold a Ref and test it before
  // use.
  Ref<MoneyEffect> me(this);
  Tweens::Scale(label, 1.0f, duration)
      .SetEase(Ease::OutBack)
      .SetLink(Owner())
      .OnComplete([me, duration, rise] {
        if (!me) return;
        Tweens::MoveY(me->GetTransform(), rise, 2 * duration)
            .SetEase(Ease::OutQuad)
            .SetLink(me->Owner());
        Ref<TextMesh> txt = me->_profitTxt;
        // InQuad keeps the amount readable at first: halfway through the fade alpha is still 0.75.
        Tweens::Float(1, 0, 2 * duration,
                      [txt](float a) {
                        if (txt) txt->color.a = a;
                      })
            .SetEase(Ease::InQuad)
            .SetLink(me->Owner())
            .OnComplete([me] {
              if (me) Lumora::FactoryObject::Despawn(Pool, me->GetTransform(), 1.0f);
            });
      });
}

void MoneyEffect::Describe(TypeBuilder<MoneyEffect>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("_profitTxt", &MoneyEffect::_profitTxt)
      .Field("_duration", &MoneyEffect::_duration)
      .Method("SetProfitText", &MoneyEffect::SetProfitText);
}

}  // namespace Mirou
