/*
 * Checks the life cycle of typed views: set-up and teardown hooks, sub-views fed from members of
 * the parent's data, subscriptions that end with teardown, and change notices to listeners.
 * JournalView writes each hook and the data it sees into a shared journal, so the tests can
 * compare the exact order of events across several views. Views live on scene objects made under
 * the runtime fixture, and their data is held through shared pointers.
 */
#include "framework/core/views/typed_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "framework/core/reflection/reflection_utils.h"
#include "framework/core/runtime_fixture.h"
#include "framework/core/views/data_provider_extension.h"
#include "support/log_capture.h"

namespace ViewTesting {

struct Cup {
  std::string name;
  static void Describe(Engine::TypeBuilder<Cup>& type) { type.Field("name", &Cup::name); }
};

// Offers one cup as a field and the other as a property, so that sub-views are filled through both
// kinds of member.
struct Tray {
  std::shared_ptr<Cup> first;
  std::shared_ptr<Cup> second;
  std::shared_ptr<Cup> Second() const { return second; }
  static void Describe(Engine::TypeBuilder<Tray>& type) {
    type.Field("first", &Tray::first).Property("Second", &Tray::Second);
  }
};

// Shared by all the views of a test so that their hooks appear in one order. It is cleared before
// each test and before each scripted sequence.
std::vector<std::string> journal;

std::string NameOf(const std::shared_ptr<Cup>& cup) { return cup ? cup->name : "none"; }

// Writes each hook into the journal with the data it sees at that moment.
template <class T>
class JournalView : public Lumora::View<T> {
 public:
  std::string tag;
  int setups = 0;
  // Reads the view's own "_isSetup" member by reflection and gives false when no such member is
  // found, so a failed lookup looks the same as a view that is not set up.
  bool TypedFlag() {
    const Engine::Value self = Engine::Value::From(Engine::Ref<JournalView>(this));
    const auto& members = Lumora::ReflectionUtils::GetMembers_Cached(
        self.GetType(), "_isSetup", Lumora::ReflectionUtils::CommonFlags, true);
    return !members.empty() && members.front()->Get(self).template As<bool>();
  }
  static void Describe(Engine::TypeBuilder<JournalView>& type) {
    type.template Base<Lumora::View<T>>();
  }

 protected:
  void OnSetup() override {
    ++setups;
    journal.push_back(tag + " setup " + Label());
  }
  // The label is taken before the base teardown runs, so the journal shows the data as it stood on
  // entry.
  void OnTeardown() override {
    journal.push_back(tag + " teardown " + Label());
    Lumora::View<T>::OnTeardown();
  }

 private:
  std::string Label() {
    // Only a cup has a name, so the branch is picked at compile time; for other data the label
    // tells just whether it is there.
    if constexpr (std::is_same_v<T, Cup>) {
      return NameOf(this->Data());
    } else {
      return this->Data() ? "tray" : "none";
    }
  }
};

using CupView = JournalView<Cup>;
using TrayView = JournalView<Tray>;

struct Kettle {
  Engine::Event<> whistled;
  static void Describe(Engine::TypeBuilder<Kettle>&) {}
};

// Subscribes in OnSetup and has no teardown of its own.
class KettleView : public Lumora::View<Kettle> {
 public:
  int heard = 0;
  static void Describe(Engine::TypeBuilder<KettleView>& type) { type.Base<Lumora::View<Kettle>>(); }

 protected:
  // Subscribes through the view's own helper, which lets the base teardown end the subscription
  // without an override here.
  void OnSetup() override { Subscribe(Data()->whistled, &KettleView::Hear); }

 private:
  void Hear() { ++heard; }
};

class ViewTest : public CoreTesting::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    journal.clear();
  }
  template <class V>
  V& Make(const std::string& tag) {
    V& view = Engine::SceneObject::Create(tag).AddComponent<V>();
    view.tag = tag;
    return view;
  }
  static std::shared_ptr<Cup> NewCup(std::string name) {
    return std::make_shared<Cup>(Cup{std::move(name)});
  }
};

// One step of a scripted sequence on a cup view with one child sub-view; "-" tears down, "0"
// sets up with empty data, any other letter sets up with the cup of that name.
struct SequenceCase {
  const char* name;
  std::vector<std::string> steps;
  std::vector<std::string> journal;
  std::string data;
  std::string genericData;
  bool typedFlag;
  bool genericFlag;
};

TEST_F(ViewTest, SetupAndTeardownSequences) {
  // In the fourth case, teardown clears the flags but keeps A as the data. B is stored before the
  // hooks run, so the teardown hook that precedes the new set-up already sees B. C then arrives
  // while the view is set up: Data returns C, but no hook runs and the generic data stays at B. In
  // the last case no data was held, so neither the teardown nor the set-up with B writes a
  // teardown line.
  const SequenceCase cases[] = {
      {"setup twice", {"A", "A"}, {"view setup A"}, "A", "A", true, true},
      {"setup then teardown",
       {"A", "-"},
       {"view setup A", "view teardown A"},
       "A",
       "A",
       false,
       false},
      {"teardown never set up", {"-"}, {}, "none", "none", false, false},
      {"setup again after teardown",
       {"A", "-", "B", "C"},
       {"view setup A", "view teardown A", "view teardown B", "view setup B"},
       "C",
       "B",
       true,
       true},
      {"empty data, then another object",
       {"0", "-", "B"},
       {"view setup none", "view setup B"},
       "B",
       "B",
       true,
       true},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    CupView& view = Make<CupView>("view");
    std::map<std::string, std::shared_ptr<Cup>> cups;
    for (const std::string& step : c.steps) {
      if (step == "-") {
        view.Teardown();
      } else if (step == "0") {
        view.Setup(nullptr);
      } else {
        // A letter stands for one cup object within a case, so the steps A, A pass the same
        // pointer twice.
        if (!cups[step]) cups[step] = NewCup(step);
        view.Setup(cups[step]);
      }
    }
    EXPECT_EQ(journal, c.journal);
    EXPECT_EQ(NameOf(view.Data()), c.data);
    EXPECT_EQ(view.TypedFlag(), c.typedFlag);
    EXPECT_EQ(view.IsSetupGeneric(), c.genericFlag);
    EXPECT_EQ(NameOf(view.GenericData.As<std::shared_ptr<Cup>>()), c.genericData);
  }
}

TEST_F(ViewTest, SubViewsTakeMembersByNameAndGoDownFirst) {
  TrayView& tray = Make<TrayView>("tray");
  CupView& first = Make<CupView>("first");
  CupView& second = Make<CupView>("second");
  // Each key is the name of a member of the tray's data, and its view is set up with that member's
  // value.
  tray.Views() = {{"first", &first}, {"Second", &second}, {"missing", nullptr}};
  auto data = std::make_shared<Tray>(Tray{NewCup("A"), NewCup("B")});

  // A key with no matching member is logged as an error, and the sub-views with valid keys are
  // still set up.
  TestSupport::ExpectLogError(". Could not find member missing in ");
  tray.Setup(data);
  EXPECT_EQ(NameOf(first.Data()), "A");
  EXPECT_EQ(NameOf(second.Data()), "B");
  EXPECT_EQ(second.GenericData.As<std::shared_ptr<Cup>>(), data->second);

  // A property is read at set-up time only.
  data->second = NewCup("C");
  EXPECT_EQ(NameOf(second.Data()), "B");

  journal.clear();
  tray.Teardown();
  // Sub-views go down in list order and the parent last, while its data is still in place.
  EXPECT_EQ(journal, (std::vector<std::string>{"first teardown A", "second teardown B",
                                               "tray teardown tray"}));
  // Teardown does not clear the data; the view keeps its last cup.
  EXPECT_EQ(NameOf(first.Data()), "A");
}

TEST_F(ViewTest, TeardownEndsWhatSetupSubscribed) {
  KettleView& view = Engine::SceneObject::Create("kettle").AddComponent<KettleView>();
  auto first = std::make_shared<Kettle>();
  auto second = std::make_shared<Kettle>();
  view.Setup(first);
  first->whistled.Invoke();
  view.Teardown();
  first->whistled.Invoke();
  EXPECT_EQ(view.heard, 1);
  // The event itself holds no listener any more, so the silence is not just the view ignoring the
  // call.
  EXPECT_TRUE(first->whistled.Empty());

  // Each set-up hears only its own data, once.
  view.Setup(second);
  view.Teardown();
  // Without the teardown before it, this set-up could leave two subscriptions on the same kettle.
  // The count of 1 below shows that the earlier one was dropped, and heard rises only from 1 to 2.
  view.Setup(second);
  first->whistled.Invoke();
  second->whistled.Invoke();
  EXPECT_EQ(view.heard, 2);
  EXPECT_EQ(second->whistled.Count(), 1u);
}

TEST_F(ViewTest, GenericEntryRefusesAnotherType) {
  CupView& view = Make<CupView>("view");
  // The generic entry takes any value, so the type is checked at run time; the throw comes before
  // OnSetup, which leaves the count at 0.
  EXPECT_THROW(view.SetupGeneric(Engine::Value::From(std::make_shared<Tray>())),
               Engine::BadValueCast);
  EXPECT_EQ(view.setups, 0);
}

TEST_F(ViewTest, FiltersNameMasksAndChangesReachListeners) {
  CupView& view = Make<CupView>("view");
  // Names match whole and by case, so "Static" gives 0, and a comma-separated list is not split
  // but taken as one unknown name.
  for (auto [name, mask] : std::vector<std::pair<std::string, int>>{
           {"static", 1}, {"dynamic", 2}, {"Static", 0}, {"", 0}, {"static,dynamic", 0}})
    EXPECT_EQ(Lumora::DataProviderExtension::GetFilters(view, name), mask) << name;

  std::vector<int> masks;
  Lumora::IDataProvider* sender = nullptr;
  view.DataChanged().Add(
      [&](Lumora::IDataProvider* provider, int mask, Engine::Value data) {
        sender = provider;
        masks.push_back(mask);
        // The value sent along is a reference to the view itself, not to the cup it shows.
        EXPECT_EQ(data.As<Engine::Ref<CupView>>().Get(), &view);
      },
      &view);
  view.TriggerChanged("dynamic");
  view.TriggerChanged("other");
  view.TriggerChangedAll();
  // An unknown filter name still notifies listeners, with mask 0, and TriggerChangedAll sends -1,
  // which has every bit set.
  EXPECT_EQ(masks, (std::vector<int>{2, 0, -1}));
  EXPECT_EQ(sender, &view);
  EXPECT_EQ(view.GetDataType(), &Engine::TypeOf<CupView>());
}

}  // namespace ViewTesting
