/*
 * Writes small JSON files into a content folder and loads them back through Engine::Resources,
 * checking both the resulting objects and the errors logged on the way. Write puts a file in
 * place, Load or LoadAll turns it into a typed asset, and a reference inside one file pulls in the
 * asset it names. Errors are announced with ExpectLogError before the load that causes them. The
 * cases run from a full record, through folders, custom loaders and bad values, to a second root
 * holding generated files.
 */
#include <gtest/gtest.h>

#include "content_fixture.h"
#include "engine/base/files.h"
#include "engine/scene/resources.h"
#include "support/log_capture.h"

namespace ContentTesting {
namespace {

using Engine::Resources::Load;
using Engine::Resources::LoadAll;

class DataAssetTest : public ContentTest {};

TEST_F(DataAssetTest, ReadsEveryKindOfMemberAndCrossReferences) {
  // One record holds each supported shape: an enum by name, flags as a list, a vector and a
  // colour, and recipes written both as an object and as a bare array. "next" points at the second
  // file, which points back here.
  Write("data/shops/first.json", R"({
    "type": "Test.ShopConfig", "name": "First",
    "days": 12, "price": 2.5, "title": "Corner", "flavor": "Taro",
    "extras": ["Pearls", "Foam"], "spot": [1, 2, 3], "tint": "#F47C8B",
    "goals": [10, 20], "prices": {"cup": 3, "lid": 1},
    "recipes": [{"sugar": 5, "ice": 0.5, "flavor": "Matcha"}, [1, 2, "Taro"]],
    "note": {"type": "Test.LongNote", "text": "hello", "pages": 3},
    "next": {"asset": "data/shops/second"},
    "button": {"template": "button"}
  })");
  Write(
      "data/shops/second.json",
      R"({"type": "Test.ShopConfig", "extras": "Jelly|Pearls", "next": {"asset": "data/shops/first"}})");
  Write("templates/button.json", R"({"name": "Button"})");

  ShopConfig* first = Load<ShopConfig>("data/shops/first");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "First");
  EXPECT_EQ(first->AssetPath(), "data/shops/first");
  EXPECT_EQ(first->days, 12);
  EXPECT_FLOAT_EQ(first->price, 2.5f);
  EXPECT_EQ(first->title, "Corner");
  EXPECT_EQ(first->flavor, Flavor::Taro);
  // The list is combined bit by bit: "Pearls" and "Foam" give 5 here, and "Jelly|Pearls" in the
  // second file gives 3. The shared name is the shared bit 1, so Jelly adds 2 and Foam adds 4.
  EXPECT_EQ(first->extras, static_cast<Extra>(5));
  EXPECT_EQ(first->spot, Engine::Vector3(1, 2, 3));
  // The first hex pair is the red channel scaled to 0..1: 0xF4 is 244, and 244 / 255 is about
  // 0.957.
  EXPECT_NEAR(first->tint.r, 0xF4 / 255.0f, 1e-6f);
  EXPECT_EQ(first->goals, (std::vector<int>{10, 20}));
  EXPECT_EQ(first->prices, (std::map<std::string, int>{{"cup", 3}, {"lid", 1}}));
  ASSERT_EQ(first->recipes.size(), 2u);
  EXPECT_EQ(first->recipes[0], (Recipe{5, 0.5f, Flavor::Matcha}));
  // The array form fills the fields by position, in the order sugar, ice, flavor, so [1, 2,
  // "Taro"] needs no member names.
  EXPECT_EQ(first->recipes[1], (Recipe{1, 2, Flavor::Taro}));
  ASSERT_TRUE(first->note);
  EXPECT_EQ(first->note->text, "hello");
  auto* longNote = dynamic_cast<LongNote*>(first->note.get());
  ASSERT_NE(longNote, nullptr);
  EXPECT_EQ(longNote->pages, 3);
  ASSERT_TRUE(first->button);
  EXPECT_EQ(first->button->TemplateName(), "button");
  EXPECT_EQ(first->loadedCalls, 1);

  // The cycle of references closes on the same objects, each loaded once.
  ASSERT_TRUE(first->next);
  // The second file has no "name", so the asset takes the last part of its path.
  EXPECT_EQ(first->next->Name(), "second");
  EXPECT_EQ(first->next->extras, static_cast<Extra>(3));
  EXPECT_EQ(first->next->next.Get(), first);
  // A path with its extension finds the object already loaded without it; a second copy would
  // break pointer comparison between references.
  EXPECT_EQ(Load<ShopConfig>("data/shops/second.json"), first->next.Get());
  EXPECT_EQ(first->next->loadedCalls, 1);
}

TEST_F(DataAssetTest, LoadsByFolderAndTellsMissingOrOtherTypesApart) {
  Write("data/shops/b.json", R"({"type": "Test.ShopConfig", "days": 2})");
  Write("data/shops/a.json", R"({"type": "Test.ShopConfig", "days": 1})");
  Write("data/shops/deeper/c.json", R"({"type": "Test.ShopConfig", "days": 3})");
  Write("data/other/d.json", R"({"type": "Test.ShopConfig", "days": 4})");
  Write("templates/t.json", R"({})");

  std::vector<int> days;
  // The files were written b, a, c, yet come back as a, b, deeper/c: the order doesn't depend on
  // creation, and subfolders are included. data/other stays out because it lies beside the
  // requested folder.
  for (ShopConfig* shop : LoadAll<ShopConfig>("data/shops")) days.push_back(shop->days);
  EXPECT_EQ(days, (std::vector<int>{1, 2, 3}));
  // Asking for the base class accepts derived assets, so the four shops under data count.
  EXPECT_EQ(LoadAll<Engine::DataAsset>("data").size(), 4u);

  // Absence is silent: callers that need the asset report it themselves.
  EXPECT_EQ(Load<ShopConfig>("data/shops/none"), nullptr);
  // The file exists, but it holds a template, so asking for a ShopConfig gives null just as a
  // missing file does.
  EXPECT_EQ(Load<ShopConfig>("templates/t"), nullptr);
  EXPECT_NE(Load<Engine::Template>("templates/t"), nullptr);
  EXPECT_EQ(Load<ShopConfig>("art/coin.svg"), nullptr);
}

TEST_F(DataAssetTest, OtherKindsOfFileComeThroughTheirLoaders) {
  std::vector<std::string> asked;
  // A loader is chosen by folder and extension together. The lambda keeps `asked` by reference, so
  // loads that reach it must happen while this local exists.
  Engine::Resources::AddLoader("art", ".svg", [&](const Engine::AssetRequest& request) {
    asked.push_back(request.path);
    auto& picture = Engine::Resources::Create<ShopConfig>();
    picture.SetName(request.label);
    return Engine::Value::From(&picture);
  });
  Write("art/coin.svg", "<svg/>");
  Write("art/coin.png", "png");
  Write("data/shop.json", R"({"type": "Test.ShopConfig", "next": {"asset": "art/coin.svg"}})");
  Write("data/wrong.json", R"({"type": "Test.ShopConfig", "next": {"asset": "art/coin.png"}})");
  Write("data/gone.json", R"({"type": "Test.ShopConfig", "next": {"asset": "art/gone.svg"}})");
  // coin.png exists but has no loader, and gone.svg has a loader but no file; both end in the same
  // message at the referring member.
  TestSupport::ExpectLogError("content/data/wrong.json: /next/asset: no asset \"art/coin.png\"");
  TestSupport::ExpectLogError("content/data/gone.json: /next/asset: no asset \"art/gone.svg\"");

  ShopConfig* shop = Load<ShopConfig>("data/shop");
  ASSERT_TRUE(shop && shop->next);
  // The label the loader used as a name includes the content folder, while the recorded request
  // path doesn't.
  EXPECT_EQ(shop->next->Name(), "content/art/coin.svg");
  EXPECT_EQ(Load<ShopConfig>("art/coin"), shop->next.Get());  // the only loader of its folder
  // One entry proves two things: the second request for the coin reused the first result, and the
  // missing gone.svg never reached the loader.
  EXPECT_EQ(asked, (std::vector<std::string>{"art/coin.svg"}));
  // A reference that can't be resolved stays empty; the asset around it is still returned, or this
  // dereference would fail.
  EXPECT_FALSE(Load<ShopConfig>("data/wrong")->next);
  EXPECT_FALSE(Load<ShopConfig>("data/gone")->next);
}

TEST_F(DataAssetTest, EachBadValueIsOneErrorWithFileAndPathAndTheRestLoads) {
  // Ten mistakes sit among good values, so the load must carry on after each. Every message below
  // gives the file and then the path to the value, with array positions counted from 0, as in
  // /goals/1 for "two".
  Write("data/bad.json", R"({
    "type": "Test.ShopConfig",
    "dayz": 3, "days": 7, "flavor": "Mango", "extras": ["Pearls", "Gold"],
    "price": "cheap", "goals": [1, "two", 3], "next": {"asset": "data/missing"},
    "button": {"template": "nothing"}, "note": {"txt": "x"}, "spot": [1, 2, 3, 4],
    "tint": "not a colour", "title": "kept"
  })");
  const std::string file = "content/data/bad.json: ";
  TestSupport::ExpectLogError(file + "/dayz: unknown member \"dayz\" of Test.ShopConfig");
  TestSupport::ExpectLogError(file + "/flavor: unknown Test.Flavor name \"Mango\"");
  TestSupport::ExpectLogError(file + "/extras/1: unknown Test.Extra name \"Gold\"");
  TestSupport::ExpectLogError(file + "/price: expected float, found the text \"cheap\"");
  TestSupport::ExpectLogError(file + "/goals/1: expected int32");
  TestSupport::ExpectLogError(file + "/next/asset: no asset \"data/missing\"");
  TestSupport::ExpectLogError(file + "/button/template: unknown template \"nothing\"");
  TestSupport::ExpectLogError(file + "/note/txt: unknown member \"txt\" of Test.Note");
  TestSupport::ExpectLogError(file + "/spot: Engine.Vector3 has 3 fields");
  TestSupport::ExpectLogError(file + "/tint: \"not a colour\" is not a colour");

  ShopConfig* shop = Load<ShopConfig>("data/bad");
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->days, 7);
  EXPECT_EQ(shop->title, "kept");
  // A bad element is dropped rather than replaced by a default: [1, "two", 3] becomes two
  // elements.
  EXPECT_EQ(shop->goals, (std::vector<int>{1, 3}));
  // The unknown member inside the note costs just that member; the note itself is still created.
  ASSERT_TRUE(shop->note);
}

TEST_F(DataAssetTest, AFileThatCannotBeUsedIsReported) {
  Write("data/broken.json", R"({"type": "Test.ShopConfig", )");
  Write("data/unknown.json", R"({"type": "Test.Nothing"})");
  Write("data/component.json", R"({"type": "Test.Counter"})");
  // The three files fail at successive stages: parsing, finding the type by name, and checking
  // that the type is an asset. Unlike a bad member, each of these leaves nothing to return.
  TestSupport::ExpectLogError("content/data/broken.json: /: is not valid JSON");
  TestSupport::ExpectLogError("content/data/unknown.json: /type: unknown type \"Test.Nothing\"");
  TestSupport::ExpectLogError("content/data/component.json: /type: Test.Counter is not a data");
  EXPECT_EQ(Load<ShopConfig>("data/broken"), nullptr);
  EXPECT_EQ(Load<ShopConfig>("data/unknown"), nullptr);
  EXPECT_EQ(Load<ShopConfig>("data/component"), nullptr);
}

TEST_F(DataAssetTest, GeneratedFilesReadAsContentAndTheContentFolderWins) {
  const auto generated = Engine::DataPaths::InData("generated");
  Engine::Resources::SetGeneratedRoot(generated);
  // Goes straight to the generated root, since Write fills the content folder. Below either root
  // the same relative path gives the same asset path, here data/made.
  ASSERT_TRUE(Engine::WriteFileAtomic(generated / "data/made.json",
                                      R"({"type": "Test.ShopConfig", "days": 2})")
                  .ok());
  ASSERT_TRUE(Engine::WriteFileAtomic(generated / "data/both.json",
                                      R"({"type": "Test.ShopConfig", "days": 3})")
                  .ok());
  Write("data/both.json", R"({"type": "Test.ShopConfig", "days": 4})");

  ASSERT_TRUE(Load<ShopConfig>("data/made"));
  EXPECT_EQ(Load<ShopConfig>("data/made")->days, 2);
  // both.json exists under each root with a different number: 4 from content hides 3 from
  // generated.
  EXPECT_EQ(Load<ShopConfig>("data/both")->days, 4);
  // The listing merges the two roots, names the doubled file once and is sorted.
  EXPECT_EQ(Engine::Resources::ListFiles("data"),
            (std::vector<std::string>{"data/both.json", "data/made.json"}));
}

}  // namespace
}  // namespace ContentTesting
