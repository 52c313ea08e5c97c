#include "showcase/test_scene.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "sdk/ads/korvo_ads_sdk.h"
#include "sdk/ads/remote_config.h"
#include "sdk/korvo_sdk.h"
#include "sdk/scenes/popup_rating.h"

using namespace Engine;
using namespace Korvo;

namespace KorvoTest {

namespace {

Ref<TestScene> s_instance;

// Made-up store data of the right form, for a validation server's test entry points.
constexpr const char* kOrderId = "GPA.3312-9041-5577-20183";
constexpr const char* kPurchaseToken =
    "kemubcrdlsbqgbcnnchcrnbs.pChYgCfrL1spNxnyVmihA_2O76UMFxFkM_R5Kjp1vRt-1fjORS_6ilI8ihN5KXSc7Tv"
    "o_hBKqFYY_kv5ZJr3J1TWDtkwtDDb-xHKas1VOqg6YYZYn9ZhyiA";

void Bind(const Ref<Button>& button, TestScene* scene, void (TestScene::*action)()) {
  if (Button* b = button.Get()) b->onClick.Add(scene, action);
}

void Validate(const char* receipt, const char* signature) {
  KorvoSdk::LogIAPRevenue(1.99, "USD", "product_001", "transaction_001", receipt, signature);
}

}  // namespace

const char* TestScene::FullReceipt() {
  static const std::string text = std::string("{\"orderId\":\"") + kOrderId +
                                  "\",\"packageName\":\"town.sample.teashop\","
                                  "\"productId\":\"sample.coins.pack1\","
                                  "\"purchaseTime\":1766995200000,\"purchaseState\":0,"
                                  "\"purchaseToken\":\"" +
                                  kPurchaseToken + "\",\"quantity\":1,\"acknowledged\":false}";
  return text.c_str();
}

const char* TestScene::ShortReceipt() {
  static const std::string text = std::string("{\"orderId\":\"") + kOrderId +
                                  "\",\"purchaseToken\":\"" + kPurchaseToken + "\"}";
  return text.c_str();
}

const char* TestScene::Signature() {
  return "4VM4rho0AE0zug0kasBMgbG68j47+e71958rSTSvh/VSC2m5Sw2YLoW7VbZyqHJjes10Zvy2Dg6P8YRjsOSyuilwN"
         "HTwZKxo9wD1sCs9xmb0W96qLMrtzStRV0EOTe5K8rNPQwoHNEfeY2wOgGyVe6aE1kMfterXQk0J4V0CTFhI8j0fp"
         "vc2HX9hjRUy5w4g4qZmjef0foRn5UbVPsjioSV72yVsmz5Pu0mBRu9wMMv5U3JS3M6t12S2oy+7Ca3q4QnEqZcgO"
         "XU1K4eLFFyKQtiEz0z9py2OHV3ZJYkILYUqcSKHPugFrdWJQhZ6OFKGGVxnn5xplORbirEJgBIHCQ==";
}

TestScene* TestScene::INSTANCE() { return s_instance.Get(); }

void TestScene::OnCreate() {
  s_instance = this;
  RemoteConfig::CONFIG->SetTestMode();
  Bind(btnTestShowInterstitial, this, &TestScene::TestShowInterstitial);
  Bind(btnTestShowRewarded, this, &TestScene::TestShowRewarded);
  Bind(btnTestShowCollap, this, &TestScene::TestShowCollap);
  Bind(btnTestHideCollap, this, &TestScene::TestHideCollap);
  Bind(btnShowRate, this, &TestScene::ShowRate);
  Bind(btnTestAPI1, this, &TestScene::TestAPI1);
  Bind(btnTestAPI2, this, &TestScene::TestAPI2);
  Bind(btnTestAPI3, this, &TestScene::TestAPI3);
  KorvoAdsSdk::ShowBanner();
}

void TestScene::OnDestroy() {
  if (s_instance.Raw() == this) s_instance = nullptr;
}

void TestScene::TestShowInterstitial() {
  KorvoAdsSdk::ShowInterstitial(nullptr, "Test Interstitial", {});
}

void TestScene::TestShowRewarded() {
  KorvoAdsSdk::ShowRewarded([](bool) {}, "Test Rewarded", {});
}

void TestScene::ShowRate() { PopupRating::ShowRate(); }
void TestScene::TestAPI1() { Validate(FullReceipt(), Signature()); }
void TestScene::TestAPI2() { Validate(ShortReceipt(), Signature()); }
void TestScene::TestAPI3() { Validate("", ""); }

void TestScene::Describe(TypeBuilder<TestScene>& type) {
  type.Base<Component>()
      .Constructor<>()
      .Field("btnTestShowInterstitial", &TestScene::btnTestShowInterstitial)
      .Field("btnTestShowRewarded", &TestScene::btnTestShowRewarded)
      .Field("btnTestShowCollap", &TestScene::btnTestShowCollap)
      .Field("btnTestHideCollap", &TestScene::btnTestHideCollap)
      .Field("btnShowRate", &TestScene::btnShowRate)
      .Field("btnTestAPI1", &TestScene::btnTestAPI1)
      .Field("btnTestAPI2", &TestScene::btnTestAPI2)
      .Field("btnTestAPI3", &TestScene::btnTestAPI3)
      .Field("inputSize", &TestScene::inputSize)
      .Method("TestShowInterstitial", &TestScene::TestShowInterstitial)
      .Method("TestShowRewarded", &TestScene::TestShowRewarded)
      .Method("TestShowCollap", &TestScene::TestShowCollap)
      .Method("TestHideCollap", &TestScene::TestHideCollap)
      .Method("ShowRate", &TestScene::ShowRate)
      .Method("TestAPI1", &TestScene::TestAPI1)
      .Method("TestAPI2", &TestScene::TestAPI2)
      .Method("TestAPI3", &TestScene::TestAPI3);
}

void DescribeDataTest() {
  TypeBuilder<SlotData>()
      .Attr("Serializable")
      .Constructor<>()
      .Field("name", &SlotData::name)
      .Field("bone", &SlotData::bone)
      .Field("attachment", &SlotData::attachment);
  TypeBuilder<ItemData>()
      .Attr("Serializable")
      .Constructor<>()
      .Field("x", &ItemData::x)
      .Field("y", &ItemData::y)
      .Field("width", &ItemData::width)
      .Field("height", &ItemData::height);
  TypeBuilder<SkinData>().Attr("Serializable").Constructor<>().Field("def", &SkinData::def);
  TypeBuilder<DataTest>()
      .Attr("Serializable")
      .Constructor<>()
      .Field("slots", &DataTest::slots)
      .Field("skins", &DataTest::skins);
}

}  // namespace KorvoTest
