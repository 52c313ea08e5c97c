/*
 * Holds the combiners' formula text, their loop check and the wiring that makes them follow their
 * variables. Setup hangs Recalculate on each variable's change event, and Recalculate fires the
 * combiner's own event, so a change travels up through combiners of combiners. Reaches is asked
 * before each hook-up, because a closed ring would keep notifying itself.
 */
#include "framework/data/values/combiner.h"

#include "engine/base/log.h"
#include "engine/base/number_text.h"

namespace Lumora::DataArchitecture {

namespace {
const char* Pattern(CombinerType type) {
  switch (type) {
    case CombinerType::Sum:
      return "{0} + sum(variables) = {1}";
    case CombinerType::Product:
      return "{0} * product(variables) = {1}";
    // With a constant of 10 and variables 2 and 3, this rule gives 10 + 1 + 2 = 13, and
    // AddOneProduct gives 10 * 3 * 4 = 120.
    case CombinerType::SubOneSum:
      return "{0} + sum(variables - 1) = {1}";
    case CombinerType::AddOneProduct:
      return "{0} * product(variables + 1) = {1}";
  }
  // Reached when the enum holds a number that matches none of its entries.
  return "";
}
}  // namespace

std::string CombinerExt::Internal_GetFormulaString(CombinerType type, double constant,
                                                   double finalValue) {
  return Engine::Format(Pattern(type), constant, finalValue);
}

std::string CombinerExt::Internal_GetFormulaString(CombinerType type, float constant,
                                                   float finalValue) {
  return Engine::Format(Pattern(type), constant, finalValue);
}

namespace {
bool ReachesFrom(const ICombiner& from, const Engine::Object* start, int depth) {
  // The limit also ends the walk in a ring that does not contain start, such as two other
  // combiners listing each other.
  if (depth > 256) return true;  // deeper than any sane chain: treat as a loop
  for (const Engine::Value& v : from.ObjectVariables()) {
    Engine::Object* object = v.GetObject();
    if (!object) continue;
    if (object == start) return true;
    if (auto* combiner = dynamic_cast<const ICombiner*>(object)) {
      // A combiner that lists itself is not followed, since Setup does not make it listen to
      // itself; following it would run to the depth limit and report a loop.
      if (object != dynamic_cast<const Engine::Object*>(&from) &&
          ReachesFrom(*combiner, start, depth + 1)) {
        return true;
      }
    }
  }
  return false;
}
}  // namespace

bool CombinerExt::Reaches(const ICombiner& from, const Engine::Object* start) {
  return ReachesFrom(from, start, 0);
}

template <class T>
void ScriptableCombiner<T>::SetValue(T) {
  Engine::Log::Error("You can't change combiner value directly. Instead this will recalculate.");
  Recalculate();
}

template <class T>
void ScriptableCombiner<T>::Setup() {
  CombinerExt::Internal_HelpModifyListen<Variable>(
      *this, &variables, [this](const Engine::Ref<Variable>& v) {
        // Removing first leaves one handler after repeated Setup calls or a variable listed twice,
        // and takes an earlier handler off a variable that is refused below.
        v->OnValueChanged.Remove(this, kRecalculateKey);
        if (v.Get() == this) return;
        // If A lists B and B lists A, Setup on A finds A again through B and refuses. Only the
        // listening is refused: GetCombinedValue still uses B's value.
        if (auto* combiner = dynamic_cast<const ICombiner*>(v.Get());
            combiner && CombinerExt::Reaches(*combiner, this)) {
          Engine::Log::Error("Combiner " + this->LogName() + " is not listening to " +
                             v->LogName() + ": that would close a loop back to itself");
          return;
        }
        // The handler holds a bare this, and CleanUp finds it only through the current list. Call
        // CleanUp before taking a variable off the list, and Setup afterwards.
        v->OnValueChanged.Add([this] { Recalculate(); }, this, kRecalculateKey);
      });
}

// The header declares these two instantiations extern, and SetValue and Setup are defined only
// here, so another number type needs a line in both places.
template class ScriptableCombiner<double>;
template class ScriptableCombiner<float>;

void RegisterCombinerTypes() {
  Engine::TypeBuilder<CombinerType>()
      .Name("Lumora.DataArchitecture.CombinerType")
      .Entry("Sum", CombinerType::Sum)
      .Entry("Product", CombinerType::Product)
      .Entry("SubOneSum", CombinerType::SubOneSum)
      .Entry("AddOneProduct", CombinerType::AddOneProduct);
  Engine::TypeBuilder<ScriptableCombinerDouble>().Name(
      "Lumora.DataArchitecture.ScriptableCombinerDouble");
  Engine::TypeBuilder<ScriptableCombinerFloat>().Name(
      "Lumora.DataArchitecture.ScriptableCombinerFloat");
}

}  // namespace Lumora::DataArchitecture
