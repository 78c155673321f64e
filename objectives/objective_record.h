// The objective a ground carries: five slots (text, code = kind * 100 + target, amount, reward, spare).
#pragma once

#include <string>

namespace objectives {

struct ObjectiveRecord {
  std::string text;   // slot 0; empty means no objective
  double code = 0;    // slot 1
  double amount = 0;  // slot 2: still to do (counting kinds) or the target value (rate kinds)
  double reward = 0;  // slot 3: permits paid on completion
  double spare = 0;   // slot 4: saved, never used

  bool empty() const { return text.empty(); }
  // Completion leaves slots 0..3 cleared and the spare as it was.
  void clear() {
    text.clear();
    code = amount = reward = 0;
  }
  // The hundreds digit of the code (the code / 100 rounded) and the target (code mod 100).
  double kind() const;
  double target() const;
};

}  // namespace objectives
