/*
 * Carries out the test scenes' aids: a time scale driven by keys, a cross over the camera's view
 * and snapping to a grid. Each works alone and applies its result anew every frame, so it follows
 * later changes to the view or to the object's position.
 */
#include "foundation/developer/scene_aids.h"

#include "foundation/cheats.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/ui/print.h"

namespace voidlark {

void DebugGameplaySpeedUp::Update() {
  for (const Key key : {Key::Digit0, Key::Digit1, Key::Digit2}) {
    if (!DeveloperKeyPressed(key)) continue;
    // Each press rewrites all three flags, so exactly one stays set. If several keys go down in
    // one frame, the last in the list wins.
    normalSpeed = key == Key::Digit0;
    enabledSpeedUp = key == Key::Digit1;
    enabledSpeedDown = key == Key::Digit2;
  }
  Time::SetScale(normalSpeed ? 1 : enabledSpeedUp ? 3 : 0.5f);
  Log::Info("{}", enabledSpeedUp ? "Speed UP" : enabledSpeedDown ? "SlowDown" : "normalSpeed");
}

void DebugScreenBoundaries::Describe(Type<DebugScreenBoundaries>& type) {
  type.Field("text", &DebugScreenBoundaries::text);
  type.Field("a", &DebugScreenBoundaries::a).Required();
}

void DebugScreenBoundaries::Start() {
  PrintTo(text, "{} {}", CanvasSize().x, CanvasSize().y);
  // The colours are written on a scale of 0 to 255 and divided down, so a red of 128 becomes about
  // 0.5.
  const auto new_bar = [this](float red) {
    const Ref<SceneObject> bar = Instantiate(a, {.position = Vec3(0)});
    bar->GetComponent<Sprite>()->color = {red / 255, 4.f / 255, 4.f / 255, 250.f / 255};
    return bar;
  };
  upright_ = new_bar(4);
  level_ = new_bar(128);
}

void DebugScreenBoundaries::LateUpdate() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  upright_->SetLocalScale({1, camera->view().size().y});
  level_->SetLocalScale({camera->view().size().x, 1});
}

void EditorGrid::Update() {
  // A size of zero would divide by zero below.
  if (cell_size <= 0) return;
  const Vec2 cells = Vec2(object().position()) / cell_size;
  // With cells of 0.2, an x of 0.33 is 1.65 cells, rounds to 2 and lands on 0.4.
  object().SetPosition(Vec2(RoundToInt(cells.x), RoundToInt(cells.y)) * cell_size);
}

void DebugMode::Describe(Type<DebugMode>& type) {
  type.Field("cur", &DebugMode::cur);
  type.Field("enemies", &DebugMode::enemies);
}

}  // namespace voidlark
