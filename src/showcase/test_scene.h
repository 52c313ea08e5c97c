#pragma once
// A small scene for exercising the SDK's services without the game: buttons that show ads,
// open the rating request and run three purchase validations with sample store receipts.

#include <map>
#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace KorvoTest {

class TestScene : public Engine::Component {
 public:
  static TestScene* INSTANCE();

  Engine::Ref<Engine::Button> btnTestShowInterstitial, btnTestShowRewarded, btnTestShowCollap,
      btnTestHideCollap, btnShowRate, btnTestAPI1, btnTestAPI2, btnTestAPI3;
  Engine::Ref<Engine::InputField> inputSize;  // read by nothing

  // The sample purchase data.
  static const char* FullReceipt();
  static const char* ShortReceipt();
  static const char* Signature();

  void TestShowInterstitial();
  void TestShowRewarded();
  void TestShowCollap() {}
  void TestHideCollap() {}
  void ShowRate();
  void TestAPI1();
  void TestAPI2();
  void TestAPI3();

  void OnCreate() override;
  void OnDestroy() override;

  static void Describe(Engine::TypeBuilder<TestScene>& type);
};

// A sample data record that nothing uses.
struct SlotData {
  std::string name, bone, attachment;
};
struct ItemData {
  float x = 0, y = 0, width = 0, height = 0;
};
struct SkinData {
  std::map<std::string, std::map<std::string, ItemData>> def;
};
struct DataTest {
  std::vector<SlotData> slots;
  SkinData skins;
};

void DescribeDataTest();

}  // namespace KorvoTest
