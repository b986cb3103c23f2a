/*
 * Fills the boss menu's list with inactive copies of the prefabs, made as children of this object
 * and stored under the same index as their prefab.
 */
#include "menus/map/load_asset.h"

#include "modes/boss_selector.h"

namespace voidlark {

void loadAsset::Describe(Type<loadAsset>& type) {
  type.Field("prefabs", &loadAsset::prefabs).Required();
  type.Field("myBossSelector", &loadAsset::myBossSelector).Required();
}

void loadAsset::Awake() {
  std::vector<Ref<SceneObject>>& models = myBossSelector->textureRenderBossPrefabs;
  // The list can grow but not shrink: with 5 entries and 3 prefabs it stays at 5, and the last two
  // are left as they were.
  models.resize(std::max(models.size(), prefabs.size()));
  for (size_t boss = 0; boss < prefabs.size(); ++boss) {
    models[boss] = Instantiate(prefabs[boss], {.parent = object(), .local_position = prefabs[boss]->position()});
    SetActiveIfPresent(models[boss], false);
  }
}

}  // namespace voidlark
