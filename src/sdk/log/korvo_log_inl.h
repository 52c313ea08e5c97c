#pragma once
// The templates of korvo_log.h.

#include "engine/reflect/type_of.h"

namespace Korvo {

template <class T>
T KorvoLog::GetData(T defaultValue) {
  std::string text = GetData();
  if (text.empty()) return defaultValue;
  Engine::Value value = ParseData(text, Engine::TypeOf<T>());
  if (value.IsNull()) return defaultValue;
  return value.As<T>();
}

template <class T>
void KorvoLog::GetProperties(std::function<void(const GetPropertiesResponse<T>*)> done,
                             const std::vector<std::string>& keys) {
  GetProperties(
      [done = std::move(done)](const GetPropertiesResponse<std::string>* raw) {
        if (!done) return;
        if (!raw) return done(nullptr);
        GetPropertiesResponse<T> answer;
        answer.status = raw->status;
        answer.message = raw->message;
        if (!raw->clientData.empty()) {
          Engine::Value value = ParseData(raw->clientData, Engine::TypeOf<T>());
          if (!value.IsNull()) answer.clientData = value.As<T>();
        }
        done(&answer);
      },
      keys);
}

}  // namespace Korvo
