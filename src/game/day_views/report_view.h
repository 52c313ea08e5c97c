#pragma once
// ReportControllerView closes each day: the report, the payout, the debt and, 6 s later, the
// report popup.

#include <memory>

#include "engine/base/object.h"
#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/task.h"
#include "framework/core/views/typed_view.h"
#include "game/day/report_controller.h"

namespace Engine {
class SceneObject;
}

namespace Mirou {

class ReportControllerView : public Lumora::View<ReportController> {
 public:
  std::shared_ptr<CustomerFeedbackList> _customerFeedbacks;
  // Shown while the day's ending message is up.
  Engine::Ref<Engine::SceneObject> _backPanel;

  void Data_OnStartLevel();
  void Data_OnEndLevel(EndLevelType endLevelType);

  static void Describe(Engine::TypeBuilder<ReportControllerView>& type);

 protected:
  void OnSetup() override;

 private:
  // Runs to its end whatever happens meanwhile.
  Engine::Task<> ReportTask();
};

}  // namespace Mirou
