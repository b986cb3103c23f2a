#include "menus/map/scroll_main.h"

#include "foundation/profile_keys.h"
#include "menus/map/select_level.h"
#include "platform/storage/prefs.h"
#include "platform/ui/scroll_view.h"

namespace voidlark {
namespace {

/// The first levels are in view as the map is authored.
constexpr int kLevelsInView = 3;

/// The adventure climbs from the bottom. The endless map runs down from the top in rows of three, and returns there
/// once it is finished.
float PositionFor(const SelectLevel& map, int completed) {
  if (!map.endlessMap) return static_cast<float>(completed) / static_cast<float>(map.allLevel);
  const int steps = completed / 3;
  return completed > map.allLevel ? 1 : 1 - 0.2f * static_cast<float>(steps);
}

}  // namespace

void ScrollMain::Awake() {
  instance = this;
  scroll = GetComponent<ScrollView>();
  scroll->inertia = false;
}

void ScrollMain::Update() {
  if (!LerpV || !SelectLevel::instance) return;
  const int completed = Prefs::GetInt(SelectLevel::Key(keys::kLevelCompleted));
  if (completed >= kLevelsInView) scroll->SetNormalizedPosition(PositionFor(*SelectLevel::instance, completed));
  LerpV = false;
  scroll->inertia = true;
}

void ScrollMain::ScrollBy(float share) { scroll->SetNormalizedPosition(scroll->normalized_position() + share); }

}  // namespace voidlark
