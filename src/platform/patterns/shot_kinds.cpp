/*
 * Holds the firing routines of the shot kinds. A routine works out offsets from the middle of the
 * pattern, adjusts the flights where its kind needs it, emits them and awaits EndVolley, which
 * paces the volleys and aims again. The fans share one loop and the spirals another; their kinds
 * vary it by overriding Shape, which gets the number of the fan or volley.
 */
#include "platform/patterns/shot_kinds.h"

#include <sstream>

#include "platform/core/random.h"

namespace voidlark {
namespace {

/// The angle of one of `count` bullets that are `between` degrees apart, from the middle of their fan.
float InFan(int index, int count, float between) { return (index - (count - 1) / 2.f) * between; }

// The angle is the full width of the spread, the speed share its reach to either side: 30 turns a
// bullet by up to 15 degrees each way, and 0.2 scales its speed by 0.8 to 1.2. A zero draws no
// random number.
void Stray(PatternFlight& flight, float degrees, float speed_share) {
  if (degrees != 0) flight.heading += Random::Range(-degrees / 2, degrees / 2);
  if (speed_share != 0) flight.speed *= 1 + Random::Range(-speed_share, speed_share);
}

}  // namespace

Routine PatternLinearShot::Fire() {
  for (int i = 0; i < bulletNum; ++i) {
    Emit(0);
    // Each bullet is a volley of its own, so the stream follows a turning object and onFired runs
    // once per bullet.
    co_await EndVolley();
  }
}

void PatternHomingShot::Describe(Type<PatternHomingShot>& type) {
  type.Extends<PatternShot>();
  type.Field("homingAngleSpeed", &PatternHomingShot::homingAngleSpeed);
}

Routine PatternHomingShot::Fire() {
  for (int i = 0; i < bulletNum; ++i) {
    PatternFlight flight = Flight(0);
    // Flight leaves this at 0, and then the bullet would neither keep the target tags nor look for
    // a target.
    flight.homingTurn = homingAngleSpeed;
    Emit(flight);
    co_await EndVolley();
  }
}

Routine PatternCircleShot::Fire() {
  // Eight bullets leave 45 degrees apart. Dividing by the count, not one less, puts the last at
  // 315 rather than on top of the first. With a count of 0 nothing is divided, but the volley
  // still ends and onFired runs.
  for (int i = 0; i < bulletNum; ++i) Emit(360.f * i / bulletNum);
  co_await EndVolley(0);
}

void PatternHoleCircleShot::Describe(Type<PatternHoleCircleShot>& type) {
  type.Extends<PatternShot>();
  type.Field("holeSize", &PatternHoleCircleShot::holeSize);
}

Routine PatternHoleCircleShot::Fire() {
  for (int i = 0; i < bulletNum; ++i) {
    const float offset = 360.f * i / bulletNum;
    // DeltaAngle folds 330 into -30, which centres the hole on the middle. Of 12 bullets with a
    // hole of 60, those at 330, 0 and 30 are dropped and nine remain; the edge belongs to the
    // hole.
    if (std::abs(DeltaAngle(0, offset)) > holeSize / 2) Emit(offset);
  }
  co_await EndVolley(0);
}

void PatternNwayShot::Describe(Type<PatternNwayShot>& type) {
  type.Extends<PatternShot>();
  type.Field("wayNum", &PatternNwayShot::wayNum);
  type.Field("betweenAngle", &PatternNwayShot::betweenAngle);
}

Routine PatternNwayShot::Fire() {
  for (int fan = 0, left = bulletNum; left > 0; ++fan) {
    // Ten bullets at four ways make fans of 4, 4 and 2, the last still centred because InFan gets
    // the real count. The lower bound of 1 ends the loop even if wayNum is 0.
    const int count = std::clamp(wayNum, 1, left);
    for (int i = 0; i < count; ++i) {
      PatternFlight flight = Flight(InFan(i, count, betweenAngle));
      Shape(flight, fan);
      Emit(flight);
    }
    left -= count;
    // Without a pause all fans leave together as one volley, with one sound and one onFired;
    // otherwise each fan is a volley.
    if (Pause() > 0 || left == 0) co_await EndVolley(Pause());
  }
}

void PatternSinWaveBulletNwayShot::Describe(Type<PatternSinWaveBulletNwayShot>& type) {
  type.Extends<PatternNwayShot>();
  type.Field("waveWidth", &PatternSinWaveBulletNwayShot::waveWidth);
  type.Field("waveRate", &PatternSinWaveBulletNwayShot::waveRate);
}

void PatternSinWaveBulletNwayShot::Shape(PatternFlight& flight, int) const {
  flight.waveWidth = waveWidth;
  flight.waveRate = waveRate;
}

void PatternWavingNwayShot::Describe(Type<PatternWavingNwayShot>& type) {
  type.Extends<PatternNwayShot>();
  type.Field("swingAngle", &PatternWavingNwayShot::swingAngle);
  type.Field("swingFans", &PatternWavingNwayShot::swingFans);
}

void PatternWavingNwayShot::Shape(PatternFlight& flight, int fan) const {
  // With a swing of 20 over 8 fans, fan 0 is in the middle, fan 2 at +20, fan 6 at -20 and fan 8
  // back in the middle. The floor of 1 prevents a division by zero.
  flight.heading += swingAngle * std::sin(2 * kPi * fan / std::max(swingFans, 1.f));
}

void PatternSpreadNwayShot::Describe(Type<PatternSpreadNwayShot>& type) {
  type.Extends<PatternNwayShot>();
  type.Field("diffSpeed", &PatternSpreadNwayShot::diffSpeed);
}

void PatternSpreadNwayShot::Shape(PatternFlight& flight, int fan) const {
  // At speed 3 and a difference of 0.5, the fans fly at 3, 2.5, 2 and so on. Without the floor a
  // late fan could stand still or fly backwards.
  flight.speed = std::max(flight.speed - diffSpeed * fan, minSpeed);
}

void PatternOverTakeNwayShot::Describe(Type<PatternOverTakeNwayShot>& type) {
  type.Extends<PatternNwayShot>();
  type.Field("diffSpeed", &PatternOverTakeNwayShot::diffSpeed);
  type.Field("shiftAngle", &PatternOverTakeNwayShot::shiftAngle);
}

void PatternOverTakeNwayShot::Shape(PatternFlight& flight, int fan) const {
  flight.speed += diffSpeed * fan;
  flight.heading += shiftAngle * fan;
}

void PatternRandomShot::Describe(Type<PatternRandomShot>& type) {
  type.Extends<PatternShot>();
  type.Field("randomAngle", &PatternRandomShot::randomAngle);
  type.Field("randomSpeed", &PatternRandomShot::randomSpeed);
}

Routine PatternRandomShot::Fire() {
  for (int i = 0; i < bulletNum; ++i) {
    PatternFlight flight = Flight(0);
    Stray(flight, randomAngle, randomSpeed);
    Emit(flight);
    // A delay of 0.1 gives gaps between 0.05 and 0.15 s.
    co_await EndVolley(betweenDelay * Random::Range(0.5f, 1.5f));
  }
}

void PatternPaintShot::Describe(Type<PatternPaintShot>& type) {
  type.Extends<PatternShot>();
  type.Field("paintDataText", &PatternPaintShot::paintDataText);
  type.Field("paintCenterAngle", &PatternPaintShot::paintCenterAngle);
  type.Field("betweenAngle", &PatternPaintShot::betweenAngle);
  type.Field("nextLineDelay", &PatternPaintShot::nextLineDelay);
}

// Draws text with bullets: each line is a volley, and each character but a space or a dot is a
// bullet. bulletNum plays no part.
Routine PatternPaintShot::Fire() {
  std::vector<std::string> lines;
  int width = 0;
  std::istringstream text(paintDataText);
  // The widest line sets the width for all, so that columns stay aligned across lines of different
  // length.
  for (std::string line; std::getline(text, line);) width = std::max<int>(width, lines.emplace_back(line).size());

  // The line fired first ends up in front.
  const bool downward = Direction(heading() + paintCenterAngle).y < 0;
  // Seen from a shot that fires downward, left and right swap and the front is at the bottom.
  // Reversing the lines and the sign of betweenAngle keeps the picture upright.
  if (downward) std::ranges::reverse(lines);
  for (const std::string& line : lines) {
    for (int i = 0; i < std::ssize(line); ++i) {
      if (line[i] != ' ' && line[i] != '.')
        Emit(paintCenterAngle + InFan(i, width, downward ? betweenAngle : -betweenAngle));
    }
    // A blank line also takes its delay, which leaves a gap in the picture.
    co_await EndVolley(nextLineDelay);
  }
}

// Fire also reads the arm, fan and random settings; derived kinds register those they offer.
void SpiralPattern::Describe(Type<SpiralPattern>& type) {
  type.Extends<PatternShot>();
  type.Field("shiftAngle", &SpiralPattern::shiftAngle);
}

Routine SpiralPattern::Fire() {
  // With no arms or no ways the inner loop would never lower the number left, and the outer one
  // would not end.
  const int arms = std::max(spiralWayNum, 1), ways = std::max(wayNum, 1);
  for (int volley = 0, left = bulletNum; left > 0; ++volley) {
    for (int i = 0; i < arms * ways && left > 0; ++i, --left) {
      const int arm = i / ways;
      // With 2 arms of 3 ways, 10 degrees apart, and a shift of 5, bullet 4 of volley 2 is the
      // middle of arm 1: 10 + 180 + 0 = 190.
      PatternFlight flight = Flight(shiftAngle * volley + 360.f * arm / arms + InFan(i % ways, ways, betweenAngle));
      Stray(flight, randomAngle, randomSpeed);
      // Comes after Stray, so a Shape that sets the speed, as in PatternSpiralShot, replaces the
      // random one.
      Shape(flight, volley);
      Emit(flight);
    }
    co_await EndVolley();
  }
}

void PatternSpiralShot::Describe(Type<PatternSpiralShot>& type) {
  type.Extends<SpiralPattern>();
  type.Field("defaultBulletSpeed", &PatternSpiralShot::defaultBulletSpeed);
}

void PatternSpiralShot::Shape(PatternFlight& flight, int volley) const {
  // From 2 to 4 over 11 bullets, volley 5 flies at 3. The end value is reached only with one
  // bullet per volley, since the scale runs to bulletNum - 1.
  if (defaultBulletSpeed > 0)
    flight.speed = Lerp(bulletSpeed, defaultBulletSpeed, InverseLerp(0, bulletNum - 1, volley));
}

void PatternSpiralMultiShot::Describe(Type<PatternSpiralMultiShot>& type) {
  type.Extends<SpiralPattern>();
  type.Field("spiralWayNum", &PatternSpiralMultiShot::spiralWayNum);
}

void PatternSpiralNwayShot::Describe(Type<PatternSpiralNwayShot>& type) {
  type.Extends<SpiralPattern>();
  type.Field("wayNum", &PatternSpiralNwayShot::wayNum);
  type.Field("betweenAngle", &PatternSpiralNwayShot::betweenAngle);
}

void PatternSpiralMultiNwayShot::Describe(Type<PatternSpiralMultiNwayShot>& type) {
  type.Extends<PatternSpiralNwayShot>();
  type.Field("spiralWayNum", &PatternSpiralMultiNwayShot::spiralWayNum);
}

void PatternRandomSpiralShot::Describe(Type<PatternRandomSpiralShot>& type) {
  type.Extends<SpiralPattern>();
  type.Field("randomAngle", &PatternRandomSpiralShot::randomAngle);
  type.Field("randomSpeed", &PatternRandomSpiralShot::randomSpeed);
}

// The random settings come in through the base, so only the number of arms is added.
void PatternRandomSpiralMultiShot::Describe(Type<PatternRandomSpiralMultiShot>& type) {
  type.Extends<PatternRandomSpiralShot>();
  type.Field("spiralWayNum", &PatternRandomSpiralMultiShot::spiralWayNum);
}

}  // namespace voidlark
