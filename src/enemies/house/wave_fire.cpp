/*
 * Registers the fire settings by name and derives scaled copies of them. RandomBulletEnemy keeps
 * the authored values aside and calls Scaled on them, so repeated scaling does not build up.
 */
#include "enemies/house/wave_fire.h"

namespace voidlark {

void WaveFire::Describe(Type<WaveFire>& type) {
  type.Field("rateSpawn", &WaveFire::rateSpawn);
  type.Field("bulletPrefab", &WaveFire::bulletPrefab);
  type.Field("minSpeedBullet", &WaveFire::minSpeedBullet);
  type.Field("maxSpeedBullet", &WaveFire::maxSpeedBullet);
  type.Field("rateSquare", &WaveFire::rateSquare);
  type.Field("squareBulletPrefab", &WaveFire::squareBulletPrefab);
  type.Field("min_SquareSpeed", &WaveFire::min_SquareSpeed);
  type.Field("max_SquareSpeed", &WaveFire::max_SquareSpeed);
  type.Field("rateFolowing", &WaveFire::rateFolowing);
  type.Field("folowingBullet", &WaveFire::folowingBullet);
  type.Field("folowingBulletSpeed", &WaveFire::folowingBulletSpeed);
  type.Field("folowingBulletTurn", &WaveFire::folowingBulletTurn);
  type.Field("isRandomRangeFBullet", &WaveFire::isRandomRangeFBullet);
  type.Field("fBulletSpeedMin", &WaveFire::fBulletSpeedMin);
  type.Field("fBulletSpeedMax", &WaveFire::fBulletSpeedMax);
  type.Field("fBulletTurnMin", &WaveFire::fBulletTurnMin);
  type.Field("fBulletTurnMax", &WaveFire::fBulletTurnMax);
  type.Field("timeDieBullet", &WaveFire::timeDieBullet);
  type.Field("rate_bomb", &WaveFire::rate_bomb);
  type.Field("bombPrefab", &WaveFire::bombPrefab);
  type.Field("bomb_Speed_min", &WaveFire::bomb_Speed_min);
  type.Field("bomb_Speed_max", &WaveFire::bomb_Speed_max);
}

// Works on a copy and leaves the original as it was. Prefabs, turn rates and the homing bullet's
// lifetime carry over unscaled.
WaveFire WaveFire::Scaled(float rate_factor, float speed_factor) const {
  WaveFire fire = *this;
  // Rates are whole numbers, so the product is rounded: 33 times 0.8 is 26.4 and becomes 26. A
  // small rate can fall to 0, and nothing caps a large one at 100.
  for (int* rate : {&fire.rateSpawn, &fire.rateSquare, &fire.rateFolowing, &fire.rate_bomb})
    *rate = RoundToInt(rate_factor * static_cast<float>(*rate));
  // Both ends of a range get the same factor, so a range of 2 to 6 at 0.5 becomes 1 to 3.
  for (float* speed :
       {&fire.minSpeedBullet, &fire.maxSpeedBullet, &fire.min_SquareSpeed, &fire.max_SquareSpeed, &fire.fBulletSpeedMin,
        &fire.fBulletSpeedMax, &fire.folowingBulletSpeed, &fire.bomb_Speed_min, &fire.bomb_Speed_max})
    *speed *= speed_factor;
  return fire;
}

}  // namespace voidlark
