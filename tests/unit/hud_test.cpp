// The HUD and day and night: start-up gate, map counter, resource bar per ground type, objective banner,
// bonus column and tooltips, tutorial pages, and the daylight factor with its sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "objectives/objective_banner.h"
#include "panel/map_panel.h"
#include "play/hud_view.h"
#include "presentation/contrast.h"
#include "presentation/daylight.h"
#include "presentation/sprite_font.h"
#include "presentation/sprite_ids.h"
#include "recording_canvas.h"
#include "test_session.h"

namespace {

using presentation::Sprite;
using runtime::Colour;
using testing_support::Op;
using testing_support::RecordingCanvas;

// The recording canvas stores sprite ids as plain integers, so the enum values are converted once
// here to be compared with what was drawn.
constexpr int kGlyphs = static_cast<int>(Sprite::glyphs);
constexpr int kBonus = static_cast<int>(Sprite::bonus);

// Each test sets the controller's and grounds' fields by hand, draws into a canvas that only
// records the calls, and checks those calls. Drawing runs no frame, so the figures a test sets are
// the ones drawn, with no update in between to move them.
class HudTest : public testing_support::GameTest {
 protected:
  // A game past its start gate with the tutorial finished, on the first ground.
  void start() {
    // Launching alone leaves the game behind its start gate; one frame is enough to open it, so
    // six leave a margin.
    launch();
    run(6);
    // Pages 0 to 4 draw a box and 5 draws none. Without this the tutorial's text and rectangle
    // would enter the counts of the tests below.
    controller().tutorial = 5;
  }
  // Changes the played index and the ground pointer together so that they agree at the next draw.
  // It runs no frame and does not unlock the ground or put it in play, which is enough for tests
  // that only draw.
  void play(int map_index) {
    game().g.THEME = map_index;
    game().g.THEME_ID = &ground(map_index);
  }
  // Clears the canvas first, so the result holds one draw and counts are exact. Anything found in
  // an earlier draw has to be checked before calling this again.
  RecordingCanvas& draw() {
    canvas.clear();
    controller().draw_screen(canvas);
    return canvas;
  }
  // The x of the glyphs drawn on each row, by row top.
  std::map<double, std::vector<double>> glyph_rows() {
    // The map is sorted by y, and y grows downwards, so begin() is the top row and the next entry
    // the row below it. The key is the exact y, so glyphs share a row only if they were drawn at
    // the very same height.
    std::map<double, std::vector<double>> rows;
    for (const auto* d : draw().sprites(kGlyphs)) rows[d->v[1]].push_back(d->v[0]);
    return rows;
  }
  RecordingCanvas canvas;
};

// Each "1" is a glyph and "#" ends a row. The break is written as soon as a row is full, even if
// nothing follows: 8 permits end in "#", 15 fill rows of 8 and 7 and end in a second "#", and the
// 16th opens a third row.
TEST(PermitGlyphs, RowsHoldEightThenSevens) {
  struct Case {
    double permits;
    const char* text;
  };
  for (Case c : {Case{0, ""}, Case{1, "1"}, Case{8, "11111111#"}, Case{9, "11111111#1"},
                 Case{15, "11111111#1111111#"}, Case{16, "11111111#1111111#1"}})
    EXPECT_EQ(play::permit_glyph_text(c.permits), c.text) << c.permits << " permits";
}

// Thirty frames make a second and fractions are dropped: 1950 frames are 65 seconds, so "1:5",
// while 1799 are just short of 60 and read "0:59". Under a second left reads "0:0".
TEST(Cooldown, MinutesAndSecondsWithoutPadding) {
  struct Case {
    double frames;
    const char* text;
  };
  for (Case c :
       {Case{1950, "1:5"}, Case{1800, "1:0"}, Case{1799, "0:59"}, Case{29, "0:0"}, Case{3630, "2:1"}})
    EXPECT_EQ(play::cooldown_text(c.frames), c.text) << c.frames << " frames";
}

TEST_F(HudTest, BeforeTheStartTimerOnlyTheTutorialShows) {
  launch();
  ASSERT_FALSE(controller().started());
  draw();
  EXPECT_EQ(canvas.texts(), std::vector<std::string>{"Tarrowmark"}) << "title only: the box has not opened";
  EXPECT_TRUE(canvas.all(Op::sprite).empty());
  // A single frame opens the gate, and the ground's name then shows that the bar is drawn.
  run(1);
  ASSERT_TRUE(controller().started());
  draw();
  EXPECT_NE(canvas.find_text("Woody plain"), nullptr);
}

TEST_F(HudTest, TutorialBoxFollowsTheCounterAndStopsAtFive) {
  start();
  for (double page = 0; page < 5; ++page) {
    controller().tutorial = page;
    draw();
    EXPECT_EQ(canvas.rects_but_plates().size(), 1u) << "page " << page;
  }
  // The heading is found on page 4 first, so that its absence at 5 means the page is gone and not
  // that the text is never drawn.
  controller().tutorial = 4;
  EXPECT_NE(draw().find_text("Prestige"), nullptr);
  controller().tutorial = 5;
  draw();
  EXPECT_EQ(canvas.find_text("Prestige"), nullptr);
  EXPECT_TRUE(canvas.rects_but_plates().empty()) << "no box at 5 (the woody plain's bar has no rectangles)";
}

TEST_F(HudTest, ObjectiveRewardGlyphRows) {
  start();
  auto& obj = ground(0).objective;
  obj.text = "Buy 3 Tent";
  // With a cooldown running the clock would take the objective's place and no reward glyphs would
  // be drawn.
  ground(0).objective_cool = 0;

  obj.reward = 8;
  auto rows = glyph_rows();
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.begin()->second.size(), 8u);

  // Nine is the smallest reward that needs a second row: eight glyphs above, one below.
  obj.reward = 9;
  rows = glyph_rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows.begin()->second.size(), 8u);
  EXPECT_EQ(std::next(rows.begin())->second.size(), 1u);
  // Right-aligned: the lone glyph of the second row ends where the first row ends.
  EXPECT_DOUBLE_EQ(std::next(rows.begin())->second.front(),
                   *std::max_element(rows.begin()->second.begin(), rows.begin()->second.end()));
  // The canvas still holds the draw made by the last glyph_rows() call, so the text and the glyph
  // rows compared here come from the same picture.
  const auto* line = canvas.find_text("Buy 3 Tent");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->style.halign, runtime::HAlign::right);
  EXPECT_DOUBLE_EQ(line->v[0], game().g.WW - 120) << "16 pixels left of the banner's discs";
  EXPECT_GT(rows.begin()->first, line->v[1]) << "the glyphs stand under the text";
}

TEST_F(HudTest, CooldownReplacesTheObjectiveAndTheFlashFades) {
  start();
  ground(0).objective.text = "Buy 3 Tent";
  ground(0).objective.reward = 4;
  ground(0).objective_cool = 1950;
  // The flash is opaque at 75, half transparent at 25 and gone at 0, which fits an alpha of a
  // fiftieth of the counter, capped at 1.
  controller().object_complete = 75;
  // The flash prints the permit total, so an unusual number makes it easy to find among the other
  // texts.
  game().g.PERMIT = 100004;
  draw();
  EXPECT_EQ(canvas.find_text("Buy 3 Tent"), nullptr);
  EXPECT_TRUE(canvas.sprites(kGlyphs).empty());
  const auto* cool = canvas.find_text("1:5");
  ASSERT_NE(cool, nullptr);
  EXPECT_EQ(cool->colour, Colour::hex(0x676767));
  const auto* flash = canvas.find_text("100004");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->colour, Colour::hex(0x1CAB00));
  EXPECT_DOUBLE_EQ(flash->alpha, 1);
  controller().object_complete = 25;
  EXPECT_DOUBLE_EQ(draw().find_text("100004")->alpha, 0.5);
  controller().object_complete = 0;
  EXPECT_EQ(draw().find_text("100004"), nullptr);
}

// What the banner's discs cover, and whether the HUD drew anything in the top-right corner under them.
TEST_F(HudTest, BannerTextsAndGlyphsKeepClearOfTheDiscs) {
  start();
  // The discs are drawn by the banner object, not by the controller, so they get a canvas of their
  // own and stay out of the HUD calls examined below.
  RecordingCanvas discs;
  game().banner->draw_screen(discs);
  ASSERT_EQ(discs.all(Op::circle).size(), 2u);
  struct Area {
    double left, top, right, bottom;
  };
  // Each disc is widened to the square around it, centre plus and minus radius. This is stricter
  // than the circle itself: a text that only enters a corner of the square fails too.
  std::vector<Area> covered;
  for (const auto* c : discs.all(Op::circle))
    covered.push_back({c->v[0] - c->v[2], c->v[1] - c->v[2], c->v[0] + c->v[2], c->v[1] + c->v[2]});
  // The comparisons are strict, so areas that merely share an edge do not count as overlapping.
  auto overlaps = [&](Area a) {
    for (const Area& d : covered)
      if (a.left < d.right && d.left < a.right && a.top < d.bottom && d.top < a.bottom) return true;
    return false;
  };
  // The size and origin come from the sprite table and are scaled as the medium glyph font scales
  // them, because a recorded glyph position is its origin and not its top-left corner.
  const runtime::SpriteInfo* glyph = game().world().sprites().find(kGlyphs);
  ASSERT_NE(glyph, nullptr);
  const double glyph_w = glyph->width * presentation::kGlyphM.scale;
  const double glyph_h = glyph->height * presentation::kGlyphM.scale;
  const double glyph_ox = glyph->origin_x * presentation::kGlyphM.scale;
  const double glyph_oy = glyph->origin_y * presentation::kGlyphM.scale;

  struct Case {
    const char* text;
    double reward, cool, flash;
  };
  // The cases cover a long text with two glyph rows and a flash, a short one with a single glyph,
  // a cooldown with a flash, and a cooldown in its last second.
  for (Case c : {Case{"Own 5 Underground bunker at the same time.", 9, 0, 80}, Case{"Buy 3 Tent", 1, 0, 0},
                 Case{"", 0, 1950, 80}, Case{"", 0, 29, 0}}) {
    ground(0).objective.text = c.text;
    ground(0).objective.reward = c.reward;
    ground(0).objective_cool = c.cool;
    controller().object_complete = c.flash;
    draw();
    int banner_parts = 0;
    // Banner texts are recognised by being right-aligned in the right half of the screen, which
    // leaves out the resource bar. Their x is the right edge, so the area reaches one text width
    // to the left.
    for (const auto& d : canvas.calls) {
      if (d.op == Op::text && d.style.halign == runtime::HAlign::right && d.v[0] > game().g.WW / 2) {
        ++banner_parts;
        const double w = canvas.text_width(d.text, d.style.font);
        EXPECT_FALSE(
            overlaps({d.v[0] - w, d.v[1], d.v[0], d.v[1] + RecordingCanvas::line_height(d.style.font)}))
            << '"' << d.text << "\" under a disc";
      }
      if (d.op == Op::sprite && d.id == kGlyphs) {
        ++banner_parts;
        const double left = d.v[0] - glyph_ox, top = d.v[1] - glyph_oy;
        EXPECT_FALSE(overlaps({left, top, left + glyph_w, top + glyph_h})) << "a permit glyph under a disc";
      }
    }
    // Without this a banner that drew nothing would pass, as there would be nothing to overlap.
    EXPECT_GE(banner_parts, 1) << c.text << " / " << c.cool;
  }
}

TEST_F(HudTest, OpenPanelHidesTheBannerButKeepsBarAndBonuses) {
  start();
  ground(0).objective.text = "Buy 3 Tent";
  ground(0).objective.reward = 2;
  ground(0).objective_cool = 0;
  ground(0).sell_bonus_value = 50;
  ground(0).sell_bonus_durat = 300;
  // An open panel takes away the banner's text and glyphs, while the cash figure and the one
  // running bonus, set above, must still be drawn.
  game().panel->stat = 1;
  draw();
  EXPECT_EQ(canvas.find_text("Buy 3 Tent"), nullptr);
  EXPECT_TRUE(canvas.sprites(kGlyphs).empty());
  EXPECT_NE(canvas.text_starting("$"), nullptr);
  EXPECT_EQ(canvas.sprites(kBonus).size(), 1u);
}

TEST_F(HudTest, MapViewShowsOnlyThePermitCounter) {
  start();
  ground(0).objective.text = "Buy 3 Tent";
  ground(0).objective.reward = 3;
  // A running bonus and an objective are set so that their absence in the map view is a real
  // result.
  ground(0).rise_bonus_durat = 100;
  game().panel->map_view = 1;
  // The counter prints this shown figure rounded to the nearest whole, so 99995.6 reads 99996.
  controller().PERMIT_SHOW = 99995.6;
  draw();
  EXPECT_EQ(canvas.texts(), std::vector<std::string>{"99996"});
  EXPECT_EQ(canvas.find_text("99996")->colour, Colour::hex(0x1CAB00));
  ASSERT_EQ(canvas.all(Op::sprite).size(), 1u);
  EXPECT_EQ(canvas.sprites(kGlyphs).size(), 1u);
  EXPECT_EQ(canvas.sprites(kGlyphs)[0]->frame, 0) << "the permit circle is glyph \"1\"";
}

TEST_F(HudTest, BonusColumnIsCentredOnTheMiddle) {
  start();
  EXPECT_TRUE(draw().sprites(kBonus).empty()) << "no bonus, nothing at the left edge";
  // Only the durations are set: a bonus gets its icon by having time left, whatever its value.
  ground(0).sell_bonus_durat = 10;
  ground(0).drop_bonus_durat = 10;
  auto icons = draw().sprites(kBonus);
  ASSERT_EQ(icons.size(), 2u);
  // Icons stand 72 pixels apart and the column is centred, so two of them lie 36 above and 36
  // below the middle, and a lone one on the middle itself.
  const double mid = game().g.HH / 2;
  EXPECT_EQ(icons[0]->frame, 0);
  EXPECT_DOUBLE_EQ(icons[0]->v[1], mid - 36);
  EXPECT_EQ(icons[1]->frame, 2);
  EXPECT_DOUBLE_EQ(icons[1]->v[1], mid + 36);
  EXPECT_DOUBLE_EQ(icons[0]->v[0], -16);
}

TEST_F(HudTest, TooltipShowsOnlyWhileHeldOverAnIcon) {
  start();
  ground(0).rent_bonus_value = 25;
  ground(0).rent_bonus_durat = 1000;
  // Script entries name absolute frames, and start() has already run some, so they are counted
  // from the current one. Each run(1) below then plays exactly one entry: press, hold, release.
  const long f = session->frames_run();
  const double y = game().g.HH / 2 + 10;  // within 32 of the lone icon
  session->set_script({{f + 1, runtime::PointerAction::press, 50, y},
                       {f + 2, runtime::PointerAction::hold, 50, y},
                       {f + 3, runtime::PointerAction::release, 50, y}});
  run(1);
  const auto* tip = draw().find_text("25% more rent rate.");
  ASSERT_NE(tip, nullptr);
  // The tip stands 30 pixels right of the pointer, 50 + 30, and at the pointer's height rather
  // than the icon's.
  EXPECT_DOUBLE_EQ(tip->v[0], 80);
  EXPECT_DOUBLE_EQ(tip->v[1], y);
  EXPECT_EQ(tip->style.valign, runtime::VAlign::middle);
  run(1);
  EXPECT_NE(draw().find_text("25% more rent rate."), nullptr) << "still held";
  run(1);
  EXPECT_EQ(draw().find_text("25% more rent rate."), nullptr) << "released";
}

TEST_F(HudTest, TooltipNeedsThePointerInsideTheIconsBand) {
  start();
  ground(0).sell_bonus_value = 300;
  ground(0).sell_bonus_durat = 1000;
  const double mid = game().g.HH / 2;
  struct Case {
    double x, y;
    bool shown;
  };
  // Both limits are exclusive: x must be below 100 and the distance from the icon's centre below
  // 32, so 31.9 shows the tip and 32 does not.
  for (Case c : {Case{99, mid, true}, Case{100, mid, false}, Case{50, mid + 31.9, true},
                 Case{50, mid + 32, false}, Case{50, mid - 32, false}}) {
    const long f = session->frames_run();
    session->set_script({{f + 1, runtime::PointerAction::press, c.x, c.y}});
    run(1);
    EXPECT_EQ(draw().find_text("300% more money from selling estate") != nullptr, c.shown)
        << c.x << "," << c.y;
  }
}

TEST_F(HudTest, ResourceBarPerGroundType) {
  start();
  play::GameController& c = controller();
  // The bar prints the shown figures, not the stocks behind them, and rounds them to the nearest
  // whole: 3.4 reads 3, 4.6 reads 5 and 55.5 reads 56.
  c.copper_show = 3.4;
  c.iron_show = 4.6;
  c.food_show = 12;
  c.gold_show = 8;
  c.nuclear_show = 2;
  c.rum_show = 7.2;
  c.water_show = 55.5;
  struct Case {
    int type;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases{
      {5, {"Copper 3", "Iron 5"}},
      {6, {"56", "Food 12"}},
      {7, {"Gold 8"}},
      {8, {"Nuclear 2"}},
      {9, {"Rum 7", "0.0", "Ship distance", "0", "Rums on board", "Gold on board"}},
  };
  for (const Case& k : cases) {
    play(k.type);
    draw();
    for (const std::string& t : k.texts) EXPECT_NE(canvas.find_text(t), nullptr) << k.type << ": " << t;
  }
  game().g.THEME = 10;  // no ground of this type exists on the map
  // The pointer is cleared as well, so this draw also shows that the HUD manages without a played
  // ground when the type has no bar.
  game().g.THEME_ID = nullptr;
  draw();
  EXPECT_EQ(canvas.text_starting("$"), nullptr);
  EXPECT_NE(canvas.find_text("River side"), nullptr) << "the name stays; types 10 to 12 have no bar";
}

TEST_F(HudTest, CashFigureFollowsTheFlashButTheArcticIceDoesNot) {
  start();
  ground(0).cash_show = 1234.4;
  // The two grounds get different figures, so each text found can only come from the ground being
  // played.
  ground(4).cash_show = 88;
  controller().cash_color = core::kCashRed;  // a failed purchase is flashing
  const auto* cash = draw().find_text("$1234");
  ASSERT_NE(cash, nullptr);
  EXPECT_EQ(cash->colour, core::kCashRed);
  play(4);
  const auto* ice = draw().find_text("88 ICE");
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(ice->colour, Colour::hex(0x71D8FF));
  EXPECT_EQ(canvas.text_starting("$"), nullptr);
}

TEST_F(HudTest, GroundNameIsGreyAndAdditive) {
  start();
  play(3);
  draw();
  // The position in the call list matters here: additive drawing has to be switched on right
  // before the name and off right after it, or later texts would be lightened as well.
  const auto it = std::find_if(canvas.calls.begin(), canvas.calls.end(),
                               [](const auto& d) { return d.op == Op::text && d.text == "Mountain"; });
  ASSERT_NE(it, canvas.calls.end());
  ASSERT_NE(it, canvas.calls.begin());
  EXPECT_EQ(std::prev(it)->op, Op::additive);
  EXPECT_TRUE(std::prev(it)->flag);
  EXPECT_EQ(std::next(it)->op, Op::additive);
  EXPECT_FALSE(std::next(it)->flag);
  EXPECT_EQ(it->colour, Colour::hex(0x676767));
}

TEST_F(HudTest, DesertClockEmptiesOverTheDayAndWaterTurnsDull) {
  start();
  play(1);
  // The second figure of the water text is this rate, so the text reads "20/-3".
  ground(1).water_use = -3;
  controller().water_show = 19.6;
  // A day lasts 300 frames, so 75 frames into the eighth one a quarter is gone: 16 of the icon's
  // 64 pixels are cut from the top and 48 remain.
  game().g.TIME = 300 * 7 + 75;  // a quarter into a day
  draw();
  const auto parts = canvas.all(Op::sprite_part);
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_DOUBLE_EQ(parts[0]->v[1], 16) << "top 16 of 64 pixels gone";
  EXPECT_DOUBLE_EQ(parts[0]->v[3], 48);
  const auto* water = canvas.find_text("20/-3");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->colour, Colour::hex(0x67614A)) << "19.6 shown is below 20 even though it reads 20";
  controller().water_show = 20;
  EXPECT_EQ(draw().find_text("20/-3")->colour, Colour::hex(0x00BFF7));
}

TEST_F(HudTest, TropicalIconTellsNightFromDay) {
  start();
  play(2);
  constexpr int kIcon = static_cast<int>(Sprite::theme_icon);
  // The screen draw uses the daylight factor as it stands and does not work it out from TIME, so
  // setting it here is enough to make it night.
  controller().time = 0.2;
  auto icons = draw().sprites(kIcon);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0]->frame, 2);
  EXPECT_EQ(icons[0]->colour, Colour::hex(0xD9D9D9));
  EXPECT_EQ(canvas.find_text("0.20")->colour, Colour::hex(0xD9D9D9));
  controller().time = 1;
  icons = draw().sprites(kIcon);
  EXPECT_EQ(icons[0]->frame, 1);
  EXPECT_EQ(canvas.find_text("1")->colour, Colour::hex(0x2A2A2A));
}

// Every text of every ground's bar and banner stands apart from the night scene behind it, from nightfall
// to the deepest night; by day each keeps the game's own colour.
TEST_F(HudTest, EveryTextReadsByNightAndKeepsItsColourByDay) {
  start();
  ground(0).objective.text = "Buy 3 Tent";
  // Keeps the permit flash on screen, so that its text is checked for contrast too.
  controller().object_complete = 80;
  for (int type = 0; type < 10; ++type) {
    play(type);
    ground(type).objective_cool = type % 2 == 0 ? 0 : 1950;  // the cooldown clock on every other ground
    // Night runs from 325 to 575, so these are a frame inside either end and the darkest point
    // between them.
    for (double frame : {326.0, 450.0, 574.0}) {
      controller().time = presentation::daylight_factor(frame);
      ASSERT_TRUE(presentation::is_night(controller().time));
      const Colour scene = presentation::night_scene(controller().time);
      // The canvas records the additive switch as a call of its own, so the loop carries its state
      // forward to know how each later text was blended.
      bool additive = false;
      int texts = 0;
      for (const auto& d : draw().calls) {
        if (d.op == Op::additive) additive = d.flag;
        if (d.op != Op::text) continue;
        ++texts;
        // An additive text lightens what lies under it.
        auto add = [&](std::uint8_t a, std::uint8_t b) {
          // The sum is made as an int and capped before narrowing: 200 + 100 gives 255, where a
          // plain byte sum would wrap round to 44.
          return static_cast<std::uint8_t>(std::min(255, a + b));
        };
        const Colour seen =
            additive ? Colour{add(d.colour.r, scene.r), add(d.colour.g, scene.g), add(d.colour.b, scene.b)}
                     : d.colour;
        EXPECT_GE(presentation::contrast_ratio(seen, scene), presentation::kReadableContrast)
            << "ground " << type << ", frame " << frame << ": \"" << d.text << '"';
      }
      // Guards against a bar that draws too little for the contrast loop to mean anything.
      EXPECT_GE(texts, 3) << type;
    }
  }
  // Back in full daylight the same texts must have their plain colours, which shows that the night
  // colours do not stick.
  controller().time = 1;
  play(6);
  EXPECT_EQ(draw().text_starting("Food")->colour, Colour::hex(0x2A2A2A));
  play(8);
  EXPECT_EQ(draw().text_starting("Nuclear")->colour, Colour::hex(0x2A2A2A));
  play(5);
  EXPECT_EQ(draw().text_starting("Copper")->colour, Colour::hex(0x9D3F00));
}

TEST_F(HudTest, MountainRentSumsOwnedEstatesAndItsBarRunsOut) {
  start();
  play(3);
  auto& mountain = ground(3);
  ASSERT_GE(mountain.asseti.size(), 3u);
  // Owners are cleared first, so the two estates set below are the whole sum: 150 * 0.1 + 90 *
  // 0.05 = 19.5, printed with two decimals.
  for (auto* e : mountain.asseti) e->owner = 0;
  mountain.asseti[0]->owner = 1;
  mountain.asseti[0]->rental = 0.1;
  mountain.asseti[0]->price = 150;
  mountain.asseti[1]->owner = 1;
  mountain.asseti[1]->rental = 0.05;
  mountain.asseti[1]->price = 90;
  mountain.asseti[2]->rental = 0.5;  // vacant: not counted
  mountain.asseti[2]->price = 1000;
  // Rent comes round every 75 frames, so 15 frames in a fifth has passed and the bar is 160 * 4 /
  // 5 = 128 wide.
  game().g.TIME = 75 * 40 + 15;
  draw();
  EXPECT_NE(canvas.find_text("$19.50/round"), nullptr);
  const auto bars = canvas.rects_but_plates();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_DOUBLE_EQ(bars[0]->v[2] - bars[0]->v[0], 128) << "160 less a fifth of the period";
  EXPECT_DOUBLE_EQ(bars[0]->v[3] - bars[0]->v[1], 6);
}

// The values fit a sine around 0.6 with a swing of 0.4 and a period of 600 frames: highest at 150,
// lowest at 450, and the same again at 1050.
TEST(Daylight, FactorOverTheCycle) {
  struct Case {
    double time, factor;
  };
  for (Case c : {Case{0, 0.6}, Case{150, 1.0}, Case{300, 0.6}, Case{450, 0.2}, Case{1050, 0.2}})
    EXPECT_NEAR(presentation::daylight_factor(c.time), c.factor, 1e-12) << c.time;
  // Night runs from frame 325 to 575 of every cycle.
  for (double t : {325.0, 450.0, 575.0, 925.0})
    EXPECT_TRUE(presentation::is_night(presentation::daylight_factor(t))) << t;
  // Night begins where the factor falls below one half. At 324 and 576 it is still about 0.5005,
  // while one frame further into the night it is about 0.4965.
  for (double t : {324.0, 576.0, 0.0, 150.0})
    EXPECT_FALSE(presentation::is_night(presentation::daylight_factor(t))) << t;
}

TEST_F(HudTest, WorldDrawDarkensTheSkyAndDimsTheLight) {
  start();
  // Three whole cycles plus 450 land on the darkest frame, where the factor is 0.2.
  game().g.TIME = 600 * 3 + 450;
  canvas.clear();
  // The world draw is what works out the daylight factor from TIME and stores it in the
  // controller, where the screen draw then finds it.
  controller().draw_world(canvas);
  EXPECT_NEAR(controller().time, 0.2, 1e-12);
  const auto bg = canvas.all(Op::background);
  ASSERT_EQ(bg.size(), 1u);
  // Each channel is multiplied by the factor and made whole: 181, 235 and 255 become 36, 47 and
  // 51.
  EXPECT_EQ(bg[0]->colour, (Colour{36, 47, 51})) << "#B5EBFF at a fifth of its value";
  const auto light = canvas.sprites(static_cast<int>(Sprite::light));
  ASSERT_EQ(light.size(), 1u);
  EXPECT_EQ(light[0]->v, (std::vector<double>{960, 540, 1.5, 1.5, 0}));
  // The light sprite takes the factor itself as its alpha, so it fades along with the sky.
  EXPECT_NEAR(light[0]->alpha, 0.2, 1e-12);
}

}  // namespace
