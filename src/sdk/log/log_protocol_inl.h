/*
 * Turns the body of a GET into a typed record and hands the caller a pointer to it, or null when
 * no body came or parsing threw.
 */
#pragma once
// The templates of log_protocol.h.

#include <exception>

#include "engine/base/log.h"

namespace Korvo::LogProtocol {

template <class R>
void Complete(const std::function<void(const R*)>& done, const R* answer) {
  if (!done) return;
  try {
    done(answer);
  } catch (const std::exception& e) {
    LogCompletionError(e);
  }
}

template <class R>
void DoRequest(Engine::HttpClient& http, const std::string& url, bool verbose,
               R (*parse)(std::string_view), std::function<void(const R*)> done) {
  Send(http, url, verbose, [parse, done = std::move(done)](std::optional<std::string> body) {
    std::optional<R> answer;
    if (body) {
      try {
        answer = parse(*body);
      } catch (const std::exception& e) {
        Engine::Log::Exception(e);
      }
    }
    // The pointer refers to a local of this lambda, so a completion must copy what it wants to
    // keep.
    Complete<R>(done, answer ? &*answer : nullptr);
  });
}

}  // namespace Korvo::LogProtocol
