#include "menus/map/load_asset.h"

#include "modes/boss_selector.h"

namespace voidlark {

void loadAsset::Describe(Type<loadAsset>& type) {
  type.Field("isGianBoss", &loadAsset::isGianBoss);
  type.Field("myBossSelector", &loadAsset::myBossSelector).Required();
}

void loadAsset::Awake() {
  const Ref<SceneObject> menu = Find(isGianBoss ? "BossUI" : "BossUI // BossSelector=Hide");
  if (const Ref<bossSelector> owner = menu ? menu->GetComponent<bossSelector>() : nullptr) prefabs = owner->bossPrefabs;

  std::vector<Ref<SceneObject>>& models = myBossSelector->textureRenderBossPrefabs;
  models.resize(std::max(models.size(), prefabs.size()));
  for (size_t boss = 0; boss < prefabs.size(); ++boss) {
    models[boss] = Instantiate(prefabs[boss], {.parent = object(), .local_position = prefabs[boss]->position()});
    SetActiveIfPresent(models[boss], false);
  }
  finished = true;
  myBossSelector->SetEnabled(true);
}

}  // namespace voidlark
