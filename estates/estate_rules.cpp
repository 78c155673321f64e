// Ground-type rules of the estates. The Woody plain's market needs none; the other grounds' rules hook in
// here at their points of the frame.
#include "estates/estate_rules.h"

#include "estates/estate.h"

namespace estates {

void rules_begin_update(Estate&) {}
void rules_update(Estate&) {}
void rules_before_refresh(Estate&) {}
void rules_after_refresh(Estate&) {}
void rules_on_build(Estate&) {}
void rules_on_buy(Estate&) {}
bool rules_on_gold_sale(Estate&, double) {
  return false;
}
void rules_on_plot_tap(Estate&) {}
void rules_on_restore(Estate&) {}

}  // namespace estates
