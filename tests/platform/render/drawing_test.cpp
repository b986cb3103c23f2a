/*
 * Checks drawing from the camera's arithmetic up to finished pixels. The first tests need no
 * window: they ask the camera, sprites and particles directly. The screen tests draw a scene into
 * an offscreen window, save a picture, load it again and look at single points. The last one
 * counts draw calls.
 */
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"
#include "platform/render/window.h"
#include "support/engine_test.h"

namespace voidlark {
namespace {

using DrawingTest = EngineTest;

const std::string kCamera = "- {name: Camera, at: [0, 0, -10], Camera: {}}\n";

TEST_F(DrawingTest, CameraConvertsPointsAndKnowsWhatItSees) {
  LoadScene(kCamera +
            "- {name: Glow, Sprite: {image: effects/glow}}\n"
            "- {name: Preview, Camera: {depth: -1, texture_size: 64}}");
  const Ref<Camera> camera = Camera::Main();
  // The preview camera draws into a texture at a lower depth and must not be taken for the main
  // one.
  ASSERT_EQ(camera->object().name(), "Camera");
  EXPECT_EQ(camera->ScreenToWorld({360, 0}), Vec2(0, 5));
  // The screen is 720 by 1280 and shows 10 units of height, so 128 pixels a unit: x = 360 + 128, y
  // = 640 + 128, counted from the top.
  EXPECT_NEAR(glm::distance(camera->WorldToScreen({1, -1}), Vec2(488, 768)), 0, 1e-3f);

  const Ref<Sprite> glow = The<Sprite>("Glow");
  // Just above the upper edge at 5. Turned by 45 degrees, a corner reaches down into view.
  glow->object().SetPosition(Vec2(0, 5.6f));
  EXPECT_FALSE(glow->visible());
  glow->object().SetRotation(45);
  EXPECT_TRUE(glow->visible());
  // The camera stands 10 in front of the sprite, which is now beyond its range.
  camera->far_plane = 5;
  EXPECT_FALSE(glow->visible());
}

TEST_F(DrawingTest, ParticlesStopWithTheirLastLayerAndPlayAgainOnReuse) {
  LoadScene(R"(
- name: Blast
  Particles: {image: effects/spark, burst: 5, life: 0.2}
  children: [{name: Smoke, Particles: {image: effects/smoke, rate: 30, duration: 0.5, life: 0.5}}])");
  const Ref<Particles> blast = The<Particles>("Blast");
  for (int use = 0; use < 2; ++use) {
    EXPECT_EQ(blast->count(), 5);
    Play(0.8f);
    EXPECT_EQ(blast->count(), 0);
    // The blast's own sparks are gone, but its child emits for 0.5 seconds and those particles
    // live 0.5 more, so the whole ends at about 1.0.
    EXPECT_FALSE(blast->stopped());
    Play(0.3f);
    EXPECT_TRUE(blast->stopped());
    // Switching off and on is how an object is reused; the second round must match the first.
    blast->object().SetActive(false);
    blast->object().SetActive(true);
    Frames(1);
  }
}

/// Runs once with SDL's choice of driver and once in software.
class ScreenTest : public EngineTest, public testing::WithParamInterface<const char*> {
 protected:
  // Set before a test body builds its window, which is when SDL picks a driver.
  ScreenTest() { setenv("SDL_RENDER_DRIVER", GetParam(), /*overwrite=*/1); }

  void Shoot(Window& window, const Window::Overlay& overlay = {}) {
    window.SaveScreenshot(data_folder.path() / "shot.png", overlay);
    shot_ = Bitmap::Load(data_folder.path() / "shot.png");
  }
  /// The primaries that are bright at a point, such as "rg".
  std::string At(int x, int y) const {
    const Pixel pixel = shot_.at(x, y);
    // A high threshold, so that a weak trace of a colour does not count.
    return std::string(pixel.r > 180 ? "r" : "") + (pixel.g > 180 ? "g" : "") + (pixel.b > 180 ? "b" : "");
  }

 private:
  Bitmap shot_;
};
INSTANTIATE_TEST_SUITE_P(Drivers, ScreenTest, testing::Values("opengl", "software"));

TEST_P(ScreenTest, OrdersBlendsFlashesClipsAndShowsTextures) {
  // Top is written before Under and wins only by its order. Light adds its green to the red of
  // Base instead of covering it.
  LoadScene(kCamera + R"(
- {name: Top, at: [0, 2], Sprite: {image: effects/beam, color: "#ff0000", order: 1}}
- {name: Under, at: [0, 2], Sprite: {image: effects/beam, color: "#0000ff"}}
- {name: Base, Sprite: {image: effects/beam, color: "#ff0000"}}
- {name: Light, Sprite: {image: effects/beam, color: "#00ff00", additive: true}}
- {name: Hit, at: [0, -2], Sprite: {image: effects/beam, color: "#0000ff"}}
- {name: Preview, at: [50, 0], Camera: {size: 0.5, texture_size: 128, background: "#0000ff"}}
- {name: Model, at: [50, 0.5], Sprite: {image: effects/beam, color: "#00ff00"}})");
  Sprite::FlashAll(*Find("Hit"));
  Window window({.offscreen = true});
  Shoot(window, [](Painter& painter) {
    // The painter's heights count from the bottom and the picture's from the top: this square ends
    // up at rows 1080 to 1280. The model fills its upper half, above the blue background.
    painter.Draw(*The<Camera>("Preview")->target(), {{0, 0}, {200, 200}});
    painter.PushClip({{0, 1180}, {100, 1280}});
    painter.Fill({{0, 1000}, {720, 1280}}, {1, 0, 1});
    // Lies wholly outside the first clip. Clips narrow each other, so the green fill must leave no
    // pixel.
    painter.PushClip({{200, 1180}, {300, 1280}});
    painter.Fill({{0, 1000}, {720, 1280}}, {0, 1, 0});
    painter.PopClip();
    painter.PopClip();
  });
  EXPECT_EQ(At(360, 384), "r");
  EXPECT_EQ(At(360, 640), "rg");
  // The sprite is blue, so white here can only come from the flash.
  EXPECT_EQ(At(360, 896), "rgb");
  EXPECT_EQ(At(100, 1130), "g");
  EXPECT_EQ(At(100, 1230), "b");
  EXPECT_EQ(At(50, 50), "rb");
  EXPECT_EQ(At(250, 50), "");
}

TEST_F(DrawingTest, SmallSpritesShareADrawCall) {
  LoadScene(kCamera + R"(
- repeat: {count: 200, as: i}
  children: [{Sprite: {image: shots/bolt}}, {Sprite: {image: enemy_shots/orb}}, {Sprite: {image: effects/spark}}])");
  Window window({.offscreen = true});
  window.LoadAllArt();
  window.Draw();
  // Three images with 200 copies each: 600 sprites in a single call.
  EXPECT_EQ(window.draw_calls(), 1);
}

}  // namespace
}  // namespace voidlark
