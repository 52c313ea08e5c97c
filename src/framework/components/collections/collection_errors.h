#pragma once
// The errors that the framework's collections raise for a caller's mistakes. Each has a fixed
// text; the argument errors also name the parameter at fault.

#include <stdexcept>
#include <string>

namespace Lumora {

class ArgumentError : public std::invalid_argument {
 public:
  explicit ArgumentError(const std::string& message, std::string paramName = {})
      : std::invalid_argument(message), paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class ArgumentNullError : public ArgumentError {
 public:
  explicit ArgumentNullError(const std::string& paramName)
      : ArgumentError("Value cannot be null: " + paramName, paramName) {}
};

class ArgumentOutOfRangeError : public ArgumentError {
 public:
  explicit ArgumentOutOfRangeError(const std::string& paramName)
      : ArgumentError("Specified argument was out of the range of valid values: " + paramName,
                      paramName) {}
};

class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace Lumora
