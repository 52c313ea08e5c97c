/*
 * Registers the behaviour base class under its content name, as an abstract type without fields.
 */
#include "engine/animation/state_machine_behaviour.h"

#include "engine/reflect/type_builder.h"

namespace Engine {

void StateMachineBehaviour::Describe(TypeBuilder<StateMachineBehaviour>& type) {
  type.Name("Engine.StateMachineBehaviour").Abstract();
}

}  // namespace Engine
