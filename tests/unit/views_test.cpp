// What grounds and estates draw, the level guide, the floating gain text and the shared text helpers.
#include <gtest/gtest.h>

#include "estates/estate_view.h"
#include "grounds/ground_view.h"
#include "grounds/level_guide.h"
#include "presentation/change_text.h"
#include "presentation/contrast.h"
#include "presentation/daylight.h"
#include "presentation/sprite_ids.h"
#include "presentation/text_helpers.h"
#include "presentation/tutorial_pages.h"
#include "recording_canvas.h"
#include "test_session.h"

namespace {

using presentation::Sprite;
using runtime::Colour;
using testing_support::DrawCall;
using testing_support::Op;
using testing_support::RecordingCanvas;

// The range is open: a value equal to either bound is outside it.
TEST(TextHelpers, InRangeExcludesBothEnds) {
  EXPECT_FALSE(presentation::in_range(5, 5, 10));
  EXPECT_FALSE(presentation::in_range(10, 5, 10));
  EXPECT_TRUE(presentation::in_range(5.5, 5, 10));
  EXPECT_FALSE(presentation::in_range(4, 5, 10));
}

// 999 is the last number without a separator and 1234567 needs two, so both the first group and
// the repeated one are covered.
TEST(TextHelpers, StringDigitGroupsByThree) {
  struct Case {
    double n;
    const char* text;
  };
  for (Case c :
       {Case{0, "0"}, Case{4, "4"}, Case{999, "999"}, Case{1024, "1,024"}, Case{4192, "4,192"},
        Case{67072, "67,072"}, Case{100000, "100,000"}, Case{268288, "268,288"}, Case{1234567, "1,234,567"}})
    EXPECT_EQ(presentation::string_digit(c.n), c.text);
}

// The last argument is the age of the box, which drives both its opening and its typing. At 0 only
// the title is drawn, at 10 both are under way, and at 60 and 500 the result is the same, so the
// animation stops at its end and does not overshoot.
TEST(TextBox, OpensFromTheCentreAndTypesItsBodyOut) {
  RecordingCanvas canvas;
  const std::string body = "Twenty characters ok";
  presentation::draw_text_box(canvas, 1920, "Title", body, 128, 0);
  EXPECT_EQ(canvas.texts(), std::vector<std::string>{"Title"}) << "at 0: no box width, no characters";
  EXPECT_TRUE(canvas.rects_but_plates().empty());

  canvas.clear();
  presentation::draw_text_box(canvas, 1920, "Title", body, 128, 10);
  auto box = canvas.rects_but_plates();
  ASSERT_EQ(box.size(), 1u);
  EXPECT_LT(box[0]->v[2] - box[0]->v[0], 1920 - 200) << "still opening";
  ASSERT_EQ(canvas.texts().size(), 2u);
  EXPECT_LT(canvas.texts()[1].size(), body.size()) << "still typing";

  for (double t : {60.0, 500.0}) {
    canvas.clear();
    presentation::draw_text_box(canvas, 1920, "Title", body, 128, t);
    box = canvas.rects_but_plates();
    ASSERT_EQ(box.size(), 1u);
    // For a top of 128 on a 1920 wide screen the box runs from 100 to 1820 and starts 64 below the
    // title, at 192. The body begins 32 lower, at 224, and wraps at 1688, which is 32 less than
    // the box width of 1720.
    EXPECT_EQ(box[0]->v, (std::vector<double>{100, 192, 1820,
                                              128 + 128 + RecordingCanvas::line_height(runtime::Font::m)}));
    EXPECT_DOUBLE_EQ(box[0]->alpha, 0.75);
    const auto* text = canvas.find_text(body);
    ASSERT_NE(text, nullptr) << t;
    EXPECT_EQ(text->colour, Colour::hex(0x505050));
    EXPECT_DOUBLE_EQ(text->v[1], 128 + 96);
    EXPECT_DOUBLE_EQ(text->style.wrap_width, 1920 - 232);
  }
}

// Each # breaks the line, so "one##two" is three lines with an empty one between. The box keeps
// the same 64 of padding as for one line and grows only by line heights.
TEST(TextBox, BlankLineMakesTheBoxTaller) {
  RecordingCanvas canvas;
  presentation::draw_text_box(canvas, 1920, "T", "one##two", 256, 60);
  const auto box = canvas.rects_but_plates();
  ASSERT_EQ(box.size(), 1u);
  EXPECT_DOUBLE_EQ(box[0]->v[3] - box[0]->v[1], 64 + 3 * RecordingCanvas::line_height(runtime::Font::m));
}

// Zero has a colour of its own and no sign, gains get a plus, and losses keep their minus.
// Fractions show two decimals and whole values none. Unlike string_digit, this text has no
// thousands separators.
TEST(ChangeText, ColourAndSignByValue) {
  struct Case {
    double value;
    const char* text;
    std::uint32_t colour;
  };
  for (Case c : {Case{0, "0", 0xF78300}, Case{-40, "-40", 0xFF0000}, Case{125.5, "+125.50", 0x008000},
                 Case{3200, "+3200", 0x008000}}) {
    presentation::ChangeText t;
    t.text = c.value;
    RecordingCanvas canvas;
    t.draw_world(canvas);
    ASSERT_EQ(canvas.texts(), std::vector<std::string>{c.text});
    EXPECT_EQ(canvas.all(Op::text)[0]->colour, Colour::hex(c.colour)) << c.value;
    EXPECT_EQ(canvas.all(Op::text)[0]->style.font, runtime::Font::ml);
  }
}

// The step count is one more than the number of the last page, because step 0 is the guide not yet
// opened and the final step is the guide closed. Ground 9 has 4 steps and so pages 1 to 3.
TEST(LevelGuide, PagesPerGround) {
  EXPECT_EQ(grounds::guide_steps(0), 2);
  EXPECT_EQ(grounds::guide_steps(5), 3);
  EXPECT_EQ(grounds::guide_steps(9), 4);
  for (double index = 0; index < 10; ++index) {
    EXPECT_EQ(grounds::guide_page(index, 0), nullptr) << index;
    EXPECT_EQ(grounds::guide_page(index, grounds::guide_steps(index)), nullptr) << index;
    // Ground 0 is the exception: it has 2 steps, yet its step 1 holds no page.
    for (double t = 1; t < grounds::guide_steps(index); ++t)
      EXPECT_EQ(grounds::guide_page(index, t) != nullptr, index != 0) << index << " page " << t;
  }
  EXPECT_EQ(grounds::guide_page(9, 1)->title, "Portland");
  EXPECT_EQ(grounds::guide_page(4, 1)->title, "Glacier");
  EXPECT_EQ(grounds::guide_page(8, 1)->title, "Nuclear site");
}

class ViewTest : public testing_support::GameTest {
 protected:
  // Puts the first-run tutorial at 5, past its last page, because an open tutorial would hold back
  // the ground guides under test. It launches a new game, so references to grounds or estates
  // taken before the call no longer hold.
  void start() {
    launch();
    run(6);
    controller().tutorial = 5;
  }
  // Runs the release frame as well, so the next call is a new press and not the old one still
  // held.
  void press_once() {
    tap(960, 540);
    run(2);
  }
  RecordingCanvas canvas;
};

// THEME picks the ground, and it takes a frame before current() follows. The first press opens
// page 1, the next two turn pages, the fourth closes the guide, and the fifth shows that it does
// not open again.
TEST_F(ViewTest, IslandGuideShowsThreePagesInARowThenCloses) {
  start();
  ground(9).unlock = 1;
  game().g.THEME = 9;
  run(1);
  ASSERT_EQ(game().current(), &ground(9));
  std::vector<std::string> shown;
  for (int press = 0; press < 5; ++press) {
    press_once();
    canvas.clear();
    ground(9).draw_screen(canvas);
    shown.push_back(canvas.texts().empty() ? "" : canvas.texts()[0]);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Portland", "Expedition", "Expedition", "", ""}));
  // Pages 2 and 3 share a title, so only their bodies prove that the third press really turned the
  // page.
  EXPECT_NE(grounds::guide_page(9, 2)->body, grounds::guide_page(9, 3)->body);
}

// A ground entered while the first-run tutorial still has pages: its guide waits, so the two boxes never lie
// on each other, and the press that closes the tutorial opens the guide.
TEST_F(ViewTest, TheGuideWaitsForTheTutorial) {
  start();
  // From 3, the first press shows the tutorial's last page. The second both closes the tutorial
  // and opens the guide, and the third closes the guide.
  controller().tutorial = 3;
  ground(1).unlock = 1;
  game().g.THEME = 1;
  run(1);
  std::vector<std::string> shown;
  for (int press = 0; press < 4; ++press) {
    press_once();
    canvas.clear();
    controller().draw_screen(canvas);
    ground(1).draw_screen(canvas);
    // The box titles: the tutorial's at the top of its box, the guide's at the top of the ground's.
    std::string titles;
    // Titles found in the same frame are joined with a plus, so two boxes open at once would read
    // "Prestige+Dry desert" and fail the comparison below.
    for (const DrawCall* d : canvas.all(Op::text))
      if (d->v[1] == presentation::kTutorialBoxTop || d->v[1] == 256)
        titles += (titles.empty() ? "" : "+") + d->text;
    shown.push_back(titles);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Prestige", "Dry desert", "", ""}));
  // This guide has one page, so 2 is its closed step, the same value the next test sets by hand.
  EXPECT_EQ(ground(1).tutorial, 2);
}

TEST_F(ViewTest, AGuideReadBeforeStaysClosedAndOnlyTheCurrentGroundShowsOne) {
  start();
  ground(1).tutorial = 2;  // as loaded from a save
  game().g.THEME = 1;
  run(1);
  press_once();
  ground(1).draw_screen(canvas);
  EXPECT_TRUE(canvas.texts().empty());

  // Step 1 would be an open page if this ground were the current one, but THEME still points at
  // ground 1.
  ground(2).tutorial = 1;  // not current
  canvas.clear();
  ground(2).draw_screen(canvas);
  EXPECT_TRUE(canvas.texts().empty());
}

TEST_F(ViewTest, MessageBoxShowsOnAnyGround) {
  start();
  ground(3).showing_dialog = 1;
  ground(3).dialog_title = "Bankrupt";
  ground(3).dialog_text = "gone";
  // At 60 the text is typed out in full, which matters because find_text is given the whole
  // string.
  ground(3).ani_runner = 60;
  ground(3).draw_screen(canvas);
  EXPECT_NE(canvas.find_text("Bankrupt"), nullptr);
  EXPECT_DOUBLE_EQ(canvas.find_text("Bankrupt")->v[1], 256);
  EXPECT_NE(canvas.find_text("gone"), nullptr);
}

TEST_F(ViewTest, LockedGroundShowsItsPriceWithSeparators) {
  start();
  auto& island = ground(9);
  // The alpha is set by hand because a ground's picture is drawn only while it is visible. While
  // locked, the two lock sprites stand in for the normal ground sprite.
  island.alpha = 1;
  grounds::draw_ground_picture(island, canvas);
  const auto* label = canvas.find_text("268,288 Permits to unlock.");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->style.font, runtime::Font::l_t);
  EXPECT_DOUBLE_EQ(label->v[0], island.x);
  EXPECT_DOUBLE_EQ(label->v[1], island.y - 300);
  EXPECT_EQ(canvas.sprites(static_cast<int>(Sprite::ground_lock)).size(), 1u);
  EXPECT_EQ(canvas.sprites(static_cast<int>(Sprite::map_lock)).size(), 1u);
  EXPECT_TRUE(canvas.sprites(static_cast<int>(Sprite::ground)).empty());

  // At alpha 0 nothing at all is recorded, not even calls that would draw fully transparent.
  island.alpha = 0;  // hidden while another ground is played
  canvas.clear();
  grounds::draw_ground_picture(island, canvas);
  EXPECT_TRUE(canvas.calls.empty());
}

TEST_F(ViewTest, UnlockedGroundPicturesFollowItsScale) {
  start();
  auto& g = ground(0);
  // The land is drawn at twice the ground's scale, here 1, and the road at the scale itself, 0.5.
  // The land's height of 240 above the ground fits the 240 per unit of sprite scale checked for
  // the title.
  g.scale = 0.5;
  grounds::draw_ground_picture(g, canvas);
  const auto map = canvas.sprites(static_cast<int>(Sprite::map));
  const auto road = canvas.sprites(static_cast<int>(Sprite::road_all));
  ASSERT_EQ(map.size(), 1u);
  ASSERT_EQ(road.size(), 1u);
  EXPECT_DOUBLE_EQ(map[0]->v[1], g.y - 240);
  EXPECT_DOUBLE_EQ(map[0]->v[2], 1);
  EXPECT_DOUBLE_EQ(road[0]->v[1], g.y - 265);
  EXPECT_DOUBLE_EQ(road[0]->v[2], 0.5);
}

// An estate of a ground standing with a building, for the label and bar tests.
class EstateViewTest : public ViewTest {
 protected:
  // Gives the ground's first estate a standing building (stat 1), no owner (0) and a rising price
  // (trend 1). Each call starts a new game, so an estate returned by an earlier call must not be
  // used afterwards.
  estates::Estate& standing(int ground_index) {
    start();
    estates::Estate& e = estate(ground_index, 0);
    e.stat = 1;
    e.owner = 0;
    e.trend = 1;
    e.real_price = 250;
    return e;
  }
  // Usable only when the canvas holds a single rectangle, so clear it first and do not use it for
  // labels with a second line. The result refers to a recorded call and does not survive the next
  // clear.
  const testing_support::DrawCall& price_box() {
    const auto rects = canvas.all(Op::rect);
    EXPECT_EQ(rects.size(), 1u);
    return *rects.at(0);
  }
};

// The text is the base 10 logarithm of the price, 3 for 1000, but the box is measured from the
// price itself: the width of "1000" plus 32. The box therefore does not give way to the shorter
// text.
TEST_F(EstateViewTest, GoldHoldShowsTheLogarithmOnAPriceWideBox) {
  estates::Estate& e = standing(7);
  e.owner = 2;
  e.real_price = 1000;
  estates::draw_estate_label(e, canvas);
  const auto* label = canvas.find_text("3");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->colour, Colour::hex(0xD9CA00));
  const double w = canvas.text_width("1000", runtime::Font::m);
  EXPECT_DOUBLE_EQ(price_box().v[2] - price_box().v[0], w + 32);
  EXPECT_DOUBLE_EQ(price_box().v[3] - price_box().v[1], 40);

  // The logarithm of 0 is minus infinity, so a price of 0 has to be caught and shown as a plain
  // "0".
  e.real_price = 0;  // demolished after its price fell to nothing
  canvas.clear();
  estates::draw_estate_label(e, canvas);
  EXPECT_EQ(canvas.texts(), std::vector<std::string>{"0"});
}

TEST_F(EstateViewTest, PriceColourTellsTheTrendWhoeverOwnsIt) {
  estates::Estate& e = standing(0);
  struct Case {
    double trend, owner;
    std::uint32_t colour;
  };
  // The first two cases differ only in the owner and expect the same colour. Falling is red, level
  // is brown and rising is green.
  for (Case c : {Case{-1, 1, 0x8C0000}, Case{-1, 0, 0x8C0000}, Case{0, 1, 0x8C5100}, Case{1, 0, 0x019600}}) {
    e.trend = c.trend;
    e.owner = c.owner;
    canvas.clear();
    estates::draw_estate_label(e, canvas);
    ASSERT_NE(canvas.find_text("250"), nullptr);
    EXPECT_EQ(canvas.find_text("250")->colour, Colour::hex(c.colour)) << c.trend << " owner " << c.owner;
  }
  // The label stands in window pixels under the estate.
  const auto* label = canvas.find_text("250");
  // The estate's position is scaled from 1920 by 1080 to the window, and the 40 below it is added
  // unscaled. In a window 960 wide, an estate at x 800 has its label at 400.
  EXPECT_DOUBLE_EQ(label->v[0], e.x * game().g.WW / 1920);
  EXPECT_DOUBLE_EQ(label->v[1], e.y * game().g.HH / 1080 + 40);
}

TEST_F(EstateViewTest, SecondLineByGroundType) {
  struct Case {
    int ground;
    double type, rental, nuclear, ferment;
    const char* line;  // "" for none
    std::uint32_t colour;
  };
  // Ground 3 shows its rental as a percentage even at 0, ground 8 shows output for type 1 only,
  // and ground 9 shows it for types 0 and 2 but not 1. The last case fills every field on ground 0
  // to show that the ground decides, not the values.
  const std::vector<Case> cases{
      {3, 0, 0.1, 0, 0, "10%", 0x000000},
      {3, 0, 0, 0, 0, "0%", 0x000000},
      {8, 0, 0, 0, 0, "", 0},
      {8, 1, 0, 2, 0, "2 MeV/day", 0x2A2A2A},
      {9, 0, 0, 0, 3, "3 rum/day", 0x873C00},
      {9, 2, 0, 0, 1.5, "1.50 rum/day", 0x873C00},
      {9, 1, 0, 0, 3, "", 0},
      {0, 0, 0.1, 2, 3, "", 0},
  };
  for (const Case& c : cases) {
    estates::Estate& e = standing(c.ground);
    e.type = c.type;
    e.rental = c.rental;
    e.nuclear = c.nuclear;
    e.ferment = c.ferment;
    canvas.clear();
    estates::draw_estate_label(e, canvas);
    const auto texts = canvas.all(Op::text);
    if (std::string(c.line).empty()) {
      EXPECT_EQ(texts.size(), 1u) << "ground " << c.ground << " type " << c.type;
      continue;
    }
    ASSERT_EQ(texts.size(), 2u) << c.line;
    EXPECT_EQ(texts[1]->text, c.line);
    EXPECT_EQ(texts[1]->colour, Colour::hex(c.colour));
    EXPECT_EQ(texts[1]->style.font, runtime::Font::ms);
    // The price stands at 40 below the estate, so this line is 45 further down.
    EXPECT_DOUBLE_EQ(texts[1]->v[1], e.y * game().g.HH / 1080 + 85);
    // Day and night it stands on a box of its own, keeps its colour, and reads on the box over the night.
    EXPECT_EQ(canvas.all(Op::rect).size(), 2u);
    const double day = controller().time;
    controller().time = 0.2;
    canvas.clear();
    estates::draw_estate_label(e, canvas);
    const auto rects = canvas.all(Op::rect);
    ASSERT_EQ(rects.size(), 2u) << c.line;
    const auto* line = canvas.all(Op::text).at(1);
    EXPECT_EQ(line->colour, Colour::hex(c.colour));
    const double w = canvas.text_width(line->text, runtime::Font::ms);
    // The text is centred on its x, so the box has to reach half the width to both sides.
    EXPECT_LE(rects[1]->v[0], line->v[0] - w / 2);
    EXPECT_GE(rects[1]->v[2], line->v[0] + w / 2);
    EXPECT_LE(rects[1]->v[1], line->v[1]);
    EXPECT_GE(rects[1]->v[3], line->v[1] + 20);
    const Colour scene = presentation::night_scene(0.2);
    // Mixes the box as white, by its alpha, over the night scene to get the colour that really
    // lies behind the text. A channel of 40 under an alpha of 0.5 becomes 40 + 215 * 0.5, cut to
    // 147.
    auto over = [&](std::uint8_t v) { return static_cast<std::uint8_t>(v + (255 - v) * rects[1]->alpha); };
    EXPECT_GE(presentation::contrast_ratio(line->colour, Colour{over(scene.r), over(scene.g), over(scene.b)}),
              presentation::kReadableContrast)
        << c.line;
    controller().time = day;
  }
}

TEST_F(EstateViewTest, FarmlandWaterBarAndCropIcons) {
  estates::Estate& e = standing(6);
  e.owner = 1;
  e.type = 12;
  e.crop = 3;
  // The bar starts at x - 60 and is 0.48 pixels long for each unit of water. At -25 that gives
  // -12, so it runs to the left and turns red, and at 250 it would be 120.
  e.water = -25;
  estates::draw_estate_bars(e, canvas);
  auto bars = canvas.all(Op::rect);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_DOUBLE_EQ(bars[0]->v[0], e.x - 60);
  EXPECT_DOUBLE_EQ(bars[0]->v[2], e.x - 72) << "12 pixels to the left";
  EXPECT_EQ(bars[0]->colour, Colour::hex(0xFF0000));
  const auto crops = canvas.sprites(static_cast<int>(Sprite::crops));
  ASSERT_EQ(crops.size(), 1u);
  EXPECT_EQ(crops[0]->frame, 3);
  EXPECT_DOUBLE_EQ(crops[0]->v[0], e.x + 16);
  EXPECT_DOUBLE_EQ(crops[0]->v[1], e.y - 16);

  e.water = 500;  // a plot that holds more than 250 draws past 120
  canvas.clear();
  estates::draw_estate_bars(e, canvas);
  EXPECT_DOUBLE_EQ(canvas.all(Op::rect)[0]->v[2] - (e.x - 60), 240);
  EXPECT_EQ(canvas.all(Op::rect)[0]->colour, Colour::hex(0x1CCBFF));

  // Vacancy removes the bar but not the crop, which changes to the crops_BW sprite.
  e.owner = 0;
  canvas.clear();
  estates::draw_estate_bars(e, canvas);
  EXPECT_TRUE(canvas.all(Op::rect).empty()) << "vacant plots have no water bar";
  EXPECT_EQ(canvas.sprites(static_cast<int>(Sprite::crops_BW)).size(), 1u);

  // The farm label is the small font in a shorter box.
  canvas.clear();
  estates::draw_estate_label(e, canvas);
  EXPECT_EQ(canvas.all(Op::text)[0]->style.font, runtime::Font::ms);
  EXPECT_DOUBLE_EQ(price_box().v[3] - price_box().v[1], 28);
}

TEST_F(EstateViewTest, ArcticLifespanBarShrinks) {
  estates::Estate& e = standing(4);
  e.lifespan = 800;
  // A quarter of the lifespan is left, 200 of 800, so the bar is 35 long out of a full 140. It
  // shrinks towards its left end, which stays at x - 70.
  e.timer[4] = 200;
  estates::draw_estate_bars(e, canvas);
  const auto bars = canvas.all(Op::rect);
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0]->v, (std::vector<double>{e.x - 70, e.y + 30, e.x - 70 + 35, e.y + 35}));
  EXPECT_EQ(bars[0]->colour, Colour::hex(0x00FFFF));
  EXPECT_DOUBLE_EQ(bars[0]->alpha, 0.5);
}

// The circle's radius is the estate's intensity, and it needs an owner. A buildblock above 0 fades
// the building to 0.3, and back at 0 it is fully opaque again.
TEST_F(EstateViewTest, BuildingTintAlphaAndTropicalLight) {
  estates::Estate& e = standing(2);
  e.type = 10;
  e.owner = 1;
  e.intensity = 180;
  e.blend = Colour::hex(0xFFFA53);
  e.buildblock = 5;
  estates::draw_estate_building(e, canvas);
  ASSERT_EQ(canvas.calls.size(), 2u);
  EXPECT_EQ(canvas.calls[0].op, Op::circle) << "the circle lies under the building";
  EXPECT_EQ(canvas.calls[0].v, (std::vector<double>{e.x, e.y, 180}));
  EXPECT_DOUBLE_EQ(canvas.calls[0].alpha, 0.1);
  EXPECT_EQ(canvas.calls[1].op, Op::sprite);
  EXPECT_EQ(canvas.calls[1].colour, Colour::hex(0xFFFA53));
  EXPECT_DOUBLE_EQ(canvas.calls[1].alpha, 0.3) << "blocked";

  e.owner = 0;
  e.buildblock = 0;
  canvas.clear();
  estates::draw_estate_building(e, canvas);
  ASSERT_EQ(canvas.calls.size(), 1u) << "a vacant light has no circle";
  EXPECT_DOUBLE_EQ(canvas.calls[0].alpha, 1);

  // With stat 0 both draw functions must leave the canvas empty, although type and the other
  // fields still hold the old building's values.
  e.stat = 0;
  canvas.clear();
  estates::draw_estate_building(e, canvas);
  estates::draw_estate_bars(e, canvas);
  EXPECT_TRUE(canvas.calls.empty()) << "an empty site draws nothing";
}

}  // namespace
