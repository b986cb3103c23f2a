/*
 * Takes a picture of each template in turn, at the press of a developer key. `WalkTemplates` shows
 * a copy, waits for the key and then for the file, and removes the copy before the next.
 * `Screenshot` does not take the picture itself: it queues a request and returns the pending
 * result.
 */
#include "foundation/developer/bake_screen.h"

#include "foundation/cheats.h"
#include "platform/core/date_time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/photograph.h"
#include "platform/storage/desktop_folder.h"

namespace voidlark {

void bakeScreen::Describe(Type<bakeScreen>& type) {
  type.Field("UpScale", &bakeScreen::UpScale);
  type.Field("AlphaBackground", &bakeScreen::AlphaBackground);
  type.Field("templates", &bakeScreen::templates);
}

Routine bakeScreen::WalkTemplates() {
  for (size_t cnt = 0; cnt < templates.size();) {
    const Ref<SceneObject> clone = Instantiate(templates[cnt]);
    // A key press lasts for its whole frame, so without this wait one press could also trigger the
    // next template.
    co_await NextFrame();
    co_await Until([] { return DeveloperKeyPressed(Key::S); });
    try {
      co_await SaveScreenshot(templates[cnt]->name());
      // Advances only after a successful save. A failure is logged, and the same template is shown
      // again for another try.
      ++cnt;
    } catch (const std::exception& error) {
      Log::Fault("No screenshot of {}: {}", templates[cnt]->name(), error.what());
    }
    Destroy(clone);
  }
}

// The name is taken by value, so the coroutine owns its copy while it is suspended.
Routine bakeScreen::SaveScreenshot(std::string name) {
  const std::filesystem::path folder = DesktopFolder() / "screenShot";
  std::filesystem::create_directories(folder);
  const auto saved = Screenshot(folder / fmt::format("{}_{}.png", name, DateTime::Now().Format("yyyy.MM.dd.HH.mm.ss")));
  co_await saved;
}

Pending<std::filesystem::path> bakeScreen::Screenshot(const std::filesystem::path& file) {
  Photograph::Wanted().push_back({GetComponent<Camera>(), file, UpScale, AlphaBackground});
  // Must directly follow the `push_back`, while the last entry is still this request.
  return Photograph::Wanted().back().saved;
}

}  // namespace voidlark
