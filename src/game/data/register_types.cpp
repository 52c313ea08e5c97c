/*
 * Publishes the game data to the engine's type registry and to the save system. RegisterTypes
 * opens a module scope, describes the enums, then the data types one by one, then the balancing
 * sheets and the static classes, and finishes with the save types. Each type supplies its own
 * member list through its Describe function, so a new field is added there and not here. The state
 * it changes is global to the process, which is why the static classes are guarded against a
 * second declaration.
 */
#include "game/data/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "framework/core/save/save_types.h"
#include "game/data/audio_manager.h"
#include "game/data/catalogues.h"
#include "game/data/celebs.h"
#include "game/data/currency.h"
#include "game/data/formulas.h"
#include "game/data/level_manager.h"
#include "game/data/level_tables.h"
#include "game/data/level_utils.h"
#include "game/data/localization.h"
#include "game/data/reports.h"
#include "game/data/sheets/data_sheets.h"
#include "game/data/staff.h"
#include "game/data/universe_controller.h"
#include "game/data/upgrades.h"
#include "game/data/user_config.h"

namespace Mirou::GameData {

namespace {

void RegisterSaveTypes() {
  namespace SaveTypes = Lumora::Core::Data::SaveTypes;
  SaveTypes::Register<CountryCode>();
  SaveTypes::Register<StaffType>();
  SaveTypes::Register<LevelReportDetail>();
  SaveTypes::Register<ActiveStaff>();
  // Held as a std::string so that the + operators below join text; two plain literals could not be
  // added.
  const std::string system(SaveTypes::SystemLibrary);
  // The pair goes by the .NET name of a two-argument ValueTuple, with the system library named for
  // each argument. The text has to match character for character wherever that name is looked up,
  // brackets and commas included.
  SaveTypes::Register<StaffInfoPair>(
      "System.ValueTuple`2[[System.Single, " + system + "],[System.Double, " + system + "]]", true);
}

}  // namespace

void RegisterTypes() {
  // A named local, so the scope stays open until the function returns and covers every
  // registration below.
  Engine::TypeRegistry::ModuleScope module("Mirou.Data");
  GameEnums::Describe();
  Engine::Register<LevelReportDetail>();
  Engine::Register<StaffInfoPair>();
  Engine::Register<ActiveStaff>();
  Engine::Register<CustomerFeedback>();
  Engine::Register<Universe>();
  Engine::Register<UniverseController>();
  Engine::Register<CurrencyDoubleCSO>();
  Engine::Register<CurrencyManagerCSO>();
  Engine::Register<CoinInOutCSO>();
  Engine::Register<UserConfigManagerCSO>();
  Engine::Register<GameConfigSO>();
  Engine::Register<ProgressionCSO>();
  Engine::Register<GoalConfig>();
  Engine::Register<MissionConfig>();
  Engine::Register<LevelGoalCSO>();
  Engine::Register<LevelManagerCSO>();
  Engine::Register<LevelFormulaCSO>();
  Engine::Register<PlayerFormulaCSO>();
  Engine::Register<LevelReportCSO>();
  Engine::Register<CustomerStatusSO>();
  Engine::Register<CustomerFeedbackSO>();
  Engine::Register<PriceRatioSO>();
  Engine::Register<CustomerVIPSO>();
  Engine::Register<DeliverySO>();
  Engine::Register<LevelConfigSO>();
  Engine::Register<CustomerManagerSO>();
  Engine::Register<StaffSO>();
  Engine::Register<RandomRatio>();
  Engine::Register<StaffRatioSO>();
  Engine::Register<StaffSlotCSO>();
  Engine::Register<StaffManagerCSO>();
  Engine::Register<UpgradeConfigSO>();
  Engine::Register<UpgradeCSO>();
  Engine::Register<UpgradeManagerCSO>();
  Engine::Register<ToppingCSO>();
  Engine::Register<ToppingManagerCSO>();
  Engine::Register<BoosterManagerCSO>();
  Engine::Register<CelebsCSO>();
  Engine::Register<CelebsManagerCSO>();
  Engine::Register<TutorialManagerCSO>();
  Engine::Register<LocalizeSO>();
  Engine::Register<LocalizeManagerCSO>();
  Engine::Register<LocalizeItem>();
  Engine::Register<AudioContainerSO>();
  Engine::Register<AudioManager>();
  Engine::Register<VibrationManager>();
  Engine::Register<VisualSO>();
  Engine::Register<VisualContainerSO>();
  Engine::Register<ProductManagerSO>();
  Engine::Register<IconManagerSO>();
  DataSheets::Describe();
  // Static classes are declared once; a second call after no reset finds them there.
  if (!Engine::TypeRegistry::Instance().Find("Mirou.LevelUtils")) {
    // One lookup stands for all five static classes in this block. They have to stay together: a
    // class declared outside the block would be declared again on every call.
    LevelUtils::Describe();
    CurrencyExtensions::Describe();
    LocalizeManagerExtensions::Describe();
    IconManagerExtention::Describe();
    // Deserializer is a namespace of free functions, so there is no type to hand to
    // Engine::Register; its name and its one reflected function are given by hand.
    Engine::DescribeStaticClass("Mirou.Deserializer")
        .Method("Deserialize", &Deserializer::Deserialize);
  }
  RegisterSaveTypes();
}

}  // namespace Mirou::GameData
