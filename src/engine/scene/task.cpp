#include "engine/scene/task.h"

#include "engine/base/log.h"

namespace Engine {
namespace {
std::size_t liveTasks = 0;
}

std::size_t LiveTaskCount() { return liveTasks; }

Detail::TaskPromiseBase::TaskPromiseBase() { ++liveTasks; }

Detail::TaskPromiseBase::~TaskPromiseBase() {
  --liveTasks;
  if (forgotten) TaskScheduler::Current().Release(frame);
}

void Detail::TaskPromiseBase::ReportEnd() noexcept {
  if (!error) return;
  // A context that died meanwhile is left out rather than named through a dangling pointer.
  const Object* where = hasContext ? context.Get() : nullptr;
  try {
    std::rethrow_exception(std::exchange(error, nullptr));
  } catch (const OperationCanceled&) {
  } catch (const std::exception& e) {
    Log::Exception(e, where);
  } catch (...) {
    Log::Exception("a task ended with an exception of unknown type", where);
  }
}

}  // namespace Engine
