// The steps that enemy bodies and shots share when they strike the ship. Each kind takes them in its own order.
#pragma once

#include "platform/scene/component.h"

namespace voidlark {

class Player;

/// A level is running and has not been lost or won.
bool LevelIsLive();

/// In a duel and in the endless mode a hit costs a life, not the level.
bool ShipHasLives();

/// It is the ship's own collider, and the ship is not protected.
bool IsExposedShip(const SceneObject& toucher);

/// The usual hit: it costs the sustain, else a life, else the save zone, else the level.
void StrikeShip(Player& ship, Ref<SceneObject> explosion);
void ShakeView();

/// The save zone takes the hit and leaves a moment's protection.
void UseSaveZone(Player& ship, bool uses_continue);

/// Blows the ship up and enters the defeat.
void WreckShip(Player& ship, Ref<SceneObject> explosion);

/// Cuts off the sound that is playing.
void PlayShipHitSound();
void VibrateIfWanted();

}  // namespace voidlark
