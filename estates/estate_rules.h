// The estates' rules that only some ground types have (water, darkness and light, rent, crops, gold,
// nuclear output, rum), called from the estate's handlers at the points of the frame where they belong.
#pragma once

namespace estates {

class Estate;

void rules_begin_update(Estate& e);
void rules_update(Estate& e);
// End update: before the price refresh, and after it (rent collection).
void rules_before_refresh(Estate& e);
void rules_after_refresh(Estate& e);
// Build step 8: the crop of a Farmland site, the ferment of an Island rum maker.
void rules_on_build(Estate& e);
// Buying step 3: the Test site blocks the neighbours of a bought estate.
void rules_on_buy(Estate& e);
// Selling step 5 for a gold-held estate; returns true when it handled the sale's burst.
bool rules_on_gold_sale(Estate& e, double sale_value);
// A tap on an owned Farmland plot: watering or harvest.
void rules_on_plot_tap(Estate& e);
// Gives a restored estate the figures its rules read (crop data and the like).
void rules_on_restore(Estate& e);

}  // namespace estates
