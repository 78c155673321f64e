// A visitor over an entity's named fields, for the state dump and the scenario checks.
#pragma once

#include <string_view>

namespace runtime {

class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void number(std::string_view name, double value) = 0;
  virtual void text(std::string_view name, std::string_view value) = 0;
};

}  // namespace runtime
