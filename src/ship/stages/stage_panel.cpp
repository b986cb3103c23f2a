/*
 * Draws the stage timer: Find looks up the panel, ShowRunning and ShowRecharging swap its pictures
 * through Dress, and SetReading writes the label and the fill. The pictures come from the game
 * manager; without it those two calls change nothing.
 */
#include "ship/stages/stage_panel.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "play/game_manager_behavior.h"
#include "ship/weapons/weapon_level_source.h"

namespace voidlark {

namespace {

/// The panel's children.
enum Part { kBackground, kFill, kState };
/// The game manager's pairs of looks.
enum Look { kRunning, kRecharging };

// Children are taken by position, so the order of Part must match the order in the scene; look
// picks entry 0 or 1 of each pair.
void Dress(const SceneObject& panel, const GameManagerBehavior& level, Look look, Picture state) {
  panel.child(kBackground)->GetComponent<Image>()->image = level.activeBG.at(look);
  panel.child(kFill)->GetComponent<Image>()->image = level.activeFill.at(look);
  panel.child(kState)->GetComponent<Image>()->image = state;
  panel.child(kState)->SetActive(true);
}

}  // namespace

StagePanel StagePanel::Find() {
  StagePanel view;
  // The qualifier is needed: plain Find would name this method, which hides the free function.
  if (const Ref<SceneObject> root = voidlark::Find("_stageTimer")) view.panel_ = root->child(0);
  return view;
}

void StagePanel::SetShown(bool shown) const {
  if (!panel_) return;
  panel_->SetActive(shown);
  panel_->child(kState)->SetActive(shown);
}

void StagePanel::ShowRunning(int stage) const {
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  // Stage 0 asks for the entry of level 1.
  if (panel_ && level) Dress(*panel_, *level, kRunning, EntryForLevel(level->activeStateImages, stage + 1));
}

void StagePanel::ShowRecharging() const {
  const Ref<GameManagerBehavior> level = GameManagerBehavior::Instance;
  if (panel_ && level) Dress(*panel_, *level, kRecharging, level->inActiveStateImage);
}

void StagePanel::SetReading(const std::string& label, float fill) const {
  if (!panel_) return;
  panel_->GetComponent<Text>()->text = label;
  panel_->child(kFill)->GetComponent<Image>()->fill = fill;
}

}  // namespace voidlark
