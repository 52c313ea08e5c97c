// Component and object searches: by class or interface, over children, parents and scenes.

#include "engine/scene/object_search.h"
#include "engine/scene/scene_manager.h"
#include "scene_fixture.h"

namespace {

using namespace Engine;
using namespace SceneTesting;

// Not a Component itself, so a search by this type has to recognise components by an interface
// they also implement.
struct IClickable {
  virtual ~IClickable() = default;
  virtual int Id() const = 0;
};

struct Button : Component, IClickable {
  explicit Button(int id) : id(id) {}
  int Id() const override { return id; }
  int id;
};
struct Label : Component {};

// root(b1)
//   a (inactive)
//     a1(b2)
//   c(b3, label)
//     c1(b4)
class Search : public SceneTest {
 protected:
  // SceneTest::SetUp has to come first, as the objects are made in the scene it prepares.
  void SetUp() override {
    SceneTest::SetUp();
    root = &Make("root");
    root->AddComponent<Button>(1);
    // The false makes a inactive. a1 is not switched off itself, but it counts as inactive through
    // its parent, which hides button 2 from the plain searches.
    a = &Make("a", root, false);
    a1 = &Make("a1", a);
    a1->AddComponent<Button>(2);
    c = &Make("c", root);
    c->AddComponent<Button>(3);
    c->AddComponent<Label>();
    c1 = &Make("c1", c);
    c1->AddComponent<Button>(4);
  }

  // Needs just Id() from T, so it takes results found by class or by interface. The order found is
  // kept, so comparing with a list checks order as well as membership.
  template <class T>
  static std::vector<int> Ids(const std::vector<T*>& found) {
    std::vector<int> ids;
    for (T* f : found) ids.push_back(f->Id());
    return ids;
  }

  SceneObject *root, *a, *a1, *c, *c1;
};

TEST_F(Search, InChildrenByClassAndInterface) {
  EXPECT_EQ(Ids(root->GetComponentsInChildren<Button>()), (std::vector<int>{1, 3, 4}));
  // With inactive objects included, the place of 2 shows that the walk goes depth first: the
  // branch of a is finished before c. Going level by level would give 1, 3, 2, 4.
  EXPECT_EQ(Ids(root->GetComponentsInChildren<Button>(true)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Ids(root->GetComponentsInChildren<IClickable>(true)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(a->GetComponentInChildren<IClickable>(), nullptr);  // a itself is inactive
  EXPECT_EQ(a->GetComponentInChildren<IClickable>(true)->Id(), 2);
  EXPECT_EQ(root->GetComponentInChildren<Label>(), c->GetComponent<Label>());
  EXPECT_EQ(c->GetComponent<IClickable>()->Id(), 3);
  EXPECT_EQ(c1->GetComponents<Label>().size(), 0u);
}

TEST_F(Search, InParentsSkipInactiveUnlessAsked) {
  // The walk begins at the object itself and climbs, nearest first: c1, c, root.
  EXPECT_EQ(Ids(c1->GetComponentsInParent<IClickable>()), (std::vector<int>{4, 3, 1}));
  // a1 and a are inactive, so the walk passes them by and reaches the root.
  EXPECT_EQ(a1->GetComponentInParent<Button>()->Id(), 1);
  EXPECT_EQ(a1->GetComponentInParent<Button>(true)->Id(), 2);
  // Between a1 and the root lies a, which has no Button and so adds nothing.
  EXPECT_EQ(Ids(a1->GetComponentsInParent<Button>(true)), (std::vector<int>{2, 1}));
  EXPECT_EQ(c1->GetComponentInParent<Label>(), c->GetComponent<Label>());
}

TEST_F(Search, GetOrAddAddsOnlyWhenMissing) {
  Label& existing = c->GetOrAddComponent<Label>();
  EXPECT_EQ(&existing, c->GetComponent<Label>());
  Label& added = c1->GetOrAddComponent<Label>();
  EXPECT_EQ(&added, c1->GetComponent<Label>());
  // The Button, the new Label and one component that this test does not add itself make three.
  EXPECT_EQ(c1->Components().size(), 3u);
}

TEST_F(Search, OverScenesInHierarchyOrder) {
  Scene& second = SceneManager::CreateScene("second");
  SceneObject::Create("other", &second).AddComponent<Button>(5);
  SceneObject& kept = Make("kept");
  kept.AddComponent<Button>(6);
  SceneManager::DontDestroyOnLoad(kept);
  Make("late").AddComponent<Button>(7);  // the active scene is still the first

  // Ordered by scene, not by age: the first scene gives 1, 3, 4 and 7, the second gives 5. Button
  // 6 is older than 7 but comes last, because DontDestroyOnLoad took its object out of the first
  // scene.
  EXPECT_EQ(Ids(FindObjectsOfType<IClickable>()), (std::vector<int>{1, 3, 4, 7, 5, 6}));
  EXPECT_EQ(Ids(FindObjectsOfType<Button>(true)), (std::vector<int>{1, 2, 3, 4, 7, 5, 6}));
  EXPECT_EQ(FindObjectOfType<Label>(), c->GetComponent<Label>());
  c->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Label>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Label>(true), c->GetComponent<Label>());
}

TEST_F(Search, ObjectsByNamePathAndTag) {
  // A bare name is found at any depth, while a name with slashes is followed as a path from a root
  // object, with or without the leading slash.
  EXPECT_EQ(SceneObject::Find("c1"), c1);
  EXPECT_EQ(SceneObject::Find("root/c/c1"), c1);
  EXPECT_EQ(SceneObject::Find("/root/c"), c);
  EXPECT_EQ(SceneObject::Find("a1"), nullptr);  // inactive
  EXPECT_EQ(SceneObject::Find("root/a/a1"), nullptr);
  EXPECT_EQ(SceneObject::Find("nobody"), nullptr);
  EXPECT_EQ(root->GetTransform().Find("a/a1"), &a1->GetTransform());  // counts inactive ones
  EXPECT_EQ(root->GetTransform().Find("c/missing"), nullptr);

  c->SetTag("Player");
  a1->SetTag("Player");
  c1->SetTag("Player");
  EXPECT_EQ(SceneObject::FindWithTag("Player"), c);
  // Hierarchy order again, and a1 is left out although it has the tag, since its parent is
  // inactive.
  EXPECT_EQ(SceneObject::FindObjectsWithTag("Player"), (std::vector<SceneObject*>{c, c1}));
  EXPECT_TRUE(c->CompareTag("Player"));
}

}  // namespace
