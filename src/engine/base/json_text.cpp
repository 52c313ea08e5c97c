#include "engine/base/json_text.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Engine::JsonText {

namespace {

struct TooDeep {};

template <class Json>
Json ParseLimited(std::string_view text, std::string* error, bool comments) {
  try {
    // The callback sees each value as the parser meets it, so a deep text stops at the limit
    // instead of being built first and walked later.
    return Json::parse(
        text.begin(), text.end(),
        [](int depth, typename Json::parse_event_t event, Json&) {
          // At the start of a container, depth counts the containers already open around it.
          using Event = typename Json::parse_event_t;
          if ((event == Event::object_start || event == Event::array_start) && depth >= MaxDepth)
            throw TooDeep{};
          return true;
        },
        true, comments);
  } catch (const TooDeep&) {
    if (error) *error = "nested deeper than " + std::to_string(MaxDepth) + " levels";
  } catch (const typename Json::exception& e) {
    if (error) *error = e.what();
  }
  return Json(Json::value_t::discarded);
}

}  // namespace

nlohmann::json Parse(std::string_view text, std::string* error, bool comments) {
  return ParseLimited<nlohmann::json>(text, error, comments);
}

nlohmann::ordered_json ParseOrdered(std::string_view text, std::string* error, bool comments) {
  return ParseLimited<nlohmann::ordered_json>(text, error, comments);
}

nlohmann::json ParseOrThrow(std::string_view text) {
  std::string error;
  nlohmann::json j = Parse(text, &error);
  if (j.is_discarded()) throw std::invalid_argument(error);
  return j;
}

}  // namespace Engine::JsonText
