/*
 * Implements a graph of numbers in which changes travel up at once and results are worked out on
 * demand. AddParam registers the combiner's InvokeChange on the child's event, so a child's change
 * marks the combiner dirty and fires its event in turn, on to the combiners above. Reading a dirty
 * combiner reads its children and keeps the result until the next change. Both directions recurse,
 * so the graph must stay free of loops, and AddParam refuses a child that would close one.
 */
#include "framework/data/parameters/parameter.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/reflect/type_builder.h"

namespace Lumora::DataArchitecture {

// Sets dirty before notifying, so a listener that reads Value inside the event gets the new
// result. It notifies even when already dirty, so a change between two reads is still heard.
void AParameter::InvokeChange() {
  dirty = true;
  OnValueChanged.Invoke();
}

void AParameter::Describe(Engine::TypeBuilder<AParameter>& type) {
  type.Name("Lumora.DataArchitecture.AParameter")
      .Abstract()
      .Interface<IValue>()
      .Field("name", &AParameter::name)
      .Event("OnValueChanged", &AParameter::OnValueChanged)
      .Property("Value", &AParameter::Value, &AParameter::SetValue)
      .Property("ValueInt", &AParameter::ValueInt)
      .Property("ValueLong", &AParameter::ValueLong)
      .Property("ValueFloat", &AParameter::ValueFloat)
      .Method("InvokeChange", &AParameter::InvokeChange);
}

void Parameter::SetValue(double value) {
  if (value == _value) return;
  _value = value;
  InvokeChange();
  dirty = false;
}

void Parameter::Describe(Engine::TypeBuilder<Parameter>& type) {
  type.Name("Lumora.DataArchitecture.Parameter")
      .Base<AParameter>()
      .Constructor<>()
      .Constructor<double>()
      .Field("_value", &Parameter::_value)
      .Private();
}

// AddParam drops null and repeated entries: {a, a, null} gives one child. With no children the
// combiner is not dirty, and its cached 0 agrees with what CalculateValue returns for an empty
// list.
AParameterCombiner::AParameterCombiner(std::vector<std::shared_ptr<AParameter>> childsArr) {
  for (const auto& child : childsArr) AddParam(child);
}

// Children are shared and may outlive the combiner, so its handlers are taken off their events,
// using the same AParameter pointer and method that AddParam registered.
AParameterCombiner::~AParameterCombiner() {
  for (const auto& child : childs) {
    child->OnValueChanged.Remove(static_cast<AParameter*>(this), &AParameter::InvokeChange);
  }
}

double AParameterCombiner::Value() const {
  if (!dirty) return _CachedCalculatedValue;
  // dirty is cleared only after the calculation, so one that throws is tried again on the next
  // read.
  const double value = CalculateValue();
  const_cast<AParameterCombiner*>(this)->dirty = false;
  _CachedCalculatedValue = value;
  return value;
}

// Searches downward from the candidate for this combiner. If a already has b as a child,
// b.AddParam(a) finds b under a and is refused. The recursion ends because AddParam lets no loop
// form.
bool AParameterCombiner::Reaches(const AParameter& from) const {
  if (&from == this) return true;
  auto* combiner = dynamic_cast<const AParameterCombiner*>(&from);
  if (!combiner) return false;
  return std::any_of(combiner->childs.begin(), combiner->childs.end(),
                     [this](const auto& child) { return Reaches(*child); });
}

bool AParameterCombiner::AddParam(const std::shared_ptr<AParameter>& p) {
  if (!p || p.get() == this || std::find(childs.begin(), childs.end(), p) != childs.end()) {
    return false;
  }
  if (Reaches(*p)) {
    Engine::Log::Error("Parameter " + p->name + " is not added to " + name + ": it reaches " +
                       name + " through its own children");
    return false;
  }
  childs.push_back(p);
  AParameter* self = this;
  p->OnValueChanged.Remove(self, &AParameter::InvokeChange);
  p->OnValueChanged.Add(self, &AParameter::InvokeChange);
  // A new child can alter the result without any value changing, so the combiner itself counts as
  // changed.
  InvokeChange();
  return true;
}

bool AParameterCombiner::RemoveParam(const std::shared_ptr<AParameter>& p) {
  const auto found = std::find(childs.begin(), childs.end(), p);
  if (found == childs.end()) return false;
  childs.erase(found);
  p->OnValueChanged.Remove(static_cast<AParameter*>(this), &AParameter::InvokeChange);
  InvokeChange();
  return true;
}

void AParameterCombiner::Describe(Engine::TypeBuilder<AParameterCombiner>& type) {
  type.Name("Lumora.DataArchitecture.AParameterCombiner")
      .Abstract()
      .Base<AParameter>()
      .Property("childs", &AParameterCombiner::Childs)
      .Method("AddParam", &AParameterCombiner::AddParam)
      .Method("RemoveParam", &AParameterCombiner::RemoveParam)
      .Method("CalculateValue", &AParameterCombiner::CalculateValue);
}

template <ParameterType Kind>
double ParameterCombiner<Kind>::CalculateValue() const {
  // Zero for every kind, products too; this also keeps Average from dividing by zero.
  if (childs.empty()) return 0;
  if constexpr (Kind == ParameterType::Count) return double(childs.size());
  // Products start from 1 so that the first factor counts unaltered. Min and Max replace their 0
  // at the first child; otherwise the minimum of 5 and 7 would come out as 0.
  double result = Kind == ParameterType::Product || Kind == ParameterType::AddOneProduct ? 1 : 0;
  bool first = true;
  for (const auto& child : childs) {
    const double v = child->Value();
    switch (Kind) {
      case ParameterType::Min:
        result = first || v < result ? v : result;
        break;
      case ParameterType::Max:
        result = first || v > result ? v : result;
        break;
      case ParameterType::Sum:
      case ParameterType::Average:
        result += v;
        break;
      case ParameterType::BoostSum:
        // Adds each child's part above 1, and the 1 comes back after the loop: 1.5 and 1.2 give
        // 0.5 + 0.2 + 1 = 1.7, where Product gives 1.8.
        result += v - 1;
        break;
      case ParameterType::Product:
        result *= v;
        break;
      case ParameterType::AddOneProduct:
        // Each child is an amount on top of 1: 0.5 and 0.2 give 1.5 * 1.2 = 1.8, and the 1 is not
        // taken off again.
        result *= v + 1;
        break;
      default:
        break;
    }
    first = false;
  }
  if (Kind == ParameterType::Average) result /= double(childs.size());
  if (Kind == ParameterType::BoostSum) result += 1;
  return result;
}

template <ParameterType Kind>
void ParameterCombiner<Kind>::Describe(Engine::TypeBuilder<ParameterCombiner>& type) {
  type.template Base<AParameterCombiner>().template Constructor<>();
}

std::shared_ptr<AParameter> ParameterTypeExt::CreateInstance(ParameterType type) {
  switch (type) {
    case ParameterType::Value:
      return std::make_shared<Parameter>();
    case ParameterType::Count:
      return std::make_shared<CountParameterCombiner>();
    case ParameterType::Min:
      return std::make_shared<MinParameterCombiner>();
    case ParameterType::Max:
      return std::make_shared<MaxParameterCombiner>();
    case ParameterType::Sum:
      return std::make_shared<SumParameterCombiner>();
    case ParameterType::Average:
      return std::make_shared<AverageParameterCombiner>();
    case ParameterType::BoostSum:
      return std::make_shared<BoostSumParameterCombine>();
    case ParameterType::Product:
      return std::make_shared<ProductParameterCombiner>();
    case ParameterType::AddOneProduct:
      return std::make_shared<AddOneProductParameterCombiner>();
  }
  return nullptr;
}

namespace {
// The Describe shared by the kinds sets no name, so each class gets its own here.
template <ParameterType Kind>
void Named(const char* name) {
  std::string full = "Lumora.DataArchitecture.";
  full += name;
  Engine::TypeBuilder<ParameterCombiner<Kind>>().Name(full);
}
}  // namespace

void RegisterParameterTypes() {
  Engine::TypeBuilder<ParameterType>()
      .Name("Lumora.DataArchitecture.ParameterType")
      .Entry("Value", ParameterType::Value)
      .Entry("Count", ParameterType::Count)
      .Entry("Min", ParameterType::Min)
      .Entry("Max", ParameterType::Max)
      .Entry("Sum", ParameterType::Sum)
      .Entry("Average", ParameterType::Average)
      .Entry("BoostSum", ParameterType::BoostSum)
      .Entry("Product", ParameterType::Product)
      .Entry("AddOneProduct", ParameterType::AddOneProduct);
  Engine::Register<AParameter>();
  Engine::Register<Parameter>();
  Engine::Register<AParameterCombiner>();
  Named<ParameterType::Count>("CountParameterCombiner");
  Named<ParameterType::Min>("MinParameterCombiner");
  Named<ParameterType::Max>("MaxParameterCombiner");
  Named<ParameterType::Sum>("SumParameterCombiner");
  Named<ParameterType::Average>("AverageParameterCombiner");
  Named<ParameterType::BoostSum>("BoostSumParameterCombine");
  Named<ParameterType::Product>("ProductParameterCombiner");
  Named<ParameterType::AddOneProduct>("AddOneProductParameterCombiner");
}

// The header declares these instantiations extern and the member definitions stand only in this
// source file, so a new kind needs a line in both places to link elsewhere, besides its case in
// CreateInstance and its Named call.
template class ParameterCombiner<ParameterType::Count>;
template class ParameterCombiner<ParameterType::Min>;
template class ParameterCombiner<ParameterType::Max>;
template class ParameterCombiner<ParameterType::Sum>;
template class ParameterCombiner<ParameterType::Average>;
template class ParameterCombiner<ParameterType::BoostSum>;
template class ParameterCombiner<ParameterType::Product>;
template class ParameterCombiner<ParameterType::AddOneProduct>;

}  // namespace Lumora::DataArchitecture
