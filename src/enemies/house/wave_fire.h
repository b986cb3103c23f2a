#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace voidlark {

/// What a wave's enemies shoot, and how often. A rate is a chance in a hundred; speeds are units a second.
struct WaveFire {
  static void Describe(Type<WaveFire>& type);

  // Straight down.
  int rateSpawn = 0;
  std::vector<Ref<SceneObject>> bulletPrefab;
  float minSpeedBullet = 0, maxSpeedBullet = 0;

  // Four at once, in an X.
  int rateSquare = 0;
  std::vector<Ref<SceneObject>> squareBulletPrefab;
  float min_SquareSpeed = 0.1f, max_SquareSpeed = 3;

  // Homing. Turns are degrees a second.
  int rateFolowing = 0;
  Ref<SceneObject> folowingBullet;
  float folowingBulletSpeed = 0.1f, folowingBulletTurn = 1;
  /// Draws each bullet's speed and turn from the ranges instead.
  bool isRandomRangeFBullet = false;
  float fBulletSpeedMin = 1, fBulletSpeedMax = 6;
  float fBulletTurnMin = 60, fBulletTurnMax = 180;
  float timeDieBullet = 5;

  // A bomb dropper.
  int rate_bomb = 0;
  Ref<SceneObject> bombPrefab;
  float bomb_Speed_min = 0, bomb_Speed_max = 0;

  /// With its rates and its speeds multiplied, as the player's skills do.
  WaveFire Scaled(float rate_factor, float speed_factor) const;
};

}  // namespace voidlark
