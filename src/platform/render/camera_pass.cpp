/*
 * Draws a frame in three steps: wanted photographs, then cameras with textures, then cameras on
 * the screen. Each goes through `DrawView`, which gathers the renderers in view, sorts them and
 * paints them back to front. Textures come before the screen so that what is shown there can use
 * this frame's images.
 */
#include "platform/render/camera_pass.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/photograph.h"
#include "platform/render/renderer.h"

namespace voidlark {

std::vector<Photograph>& Photograph::Wanted() {
  static std::vector<Photograph> wanted;
  return wanted;
}

// A failure goes to whoever waits for the photograph, and the frame carries on.
void CameraPass::Take(Graphics& graphics, const Photograph& photograph) try {
  const Camera& camera = *photograph.camera;
  const glm::ivec2 size =
      (camera.target() ? camera.target()->size() : CanvasSize()) * static_cast<float>(photograph.scale);
  // The device holds its target only weakly, so the film's texture is dropped at a later
  // `BeginFrame`.
  const auto film = std::make_shared<RenderTexture>(size.x, size.y);
  graphics.device.BeginTarget(film.get());
  DrawView(graphics, camera, {{}, film->size()}, !photograph.transparent);
  graphics.device.ReadPixels({{}, film->size()}, photograph.transparent).Save(photograph.file);
  photograph.saved.Resolve(photograph.file);
} catch (const std::exception&) {
  photograph.saved.Fail(std::current_exception());
}

void CameraPass::Draw(Graphics& graphics, Rect pixels) {
  // The list is emptied first, so a photograph asked for during this loop waits for the next
  // frame.
  for (const Photograph& photograph : std::exchange(Photograph::Wanted(), {})) Take(graphics, photograph);
  cameras_.clear();
  for (const Camera& camera : Camera::Running()) {
    // Inserts after equal depths, so those keep the order of the chain.
    cameras_.insert(std::ranges::upper_bound(cameras_, camera.depth, {}, &Camera::depth), &camera);
  }
  for (const Camera* camera : cameras_) {
    if (!camera->target()) continue;
    graphics.device.BeginTarget(camera->target().get());
    DrawView(graphics, *camera, {{}, camera->target()->size()});
  }
  graphics.device.BeginTarget(nullptr);
  for (const Camera* camera : cameras_) {
    if (!camera->target()) DrawView(graphics, *camera, pixels);
  }
}

void CameraPass::DrawView(Graphics& graphics, const Camera& camera, Rect pixels, bool background) {
  const Rect view = camera.ViewFrom(camera.object().DrawnPose().position);
  seen_.clear();
  for (const Renderer& renderer : Renderer::Shown()) {
    const Pose pose = renderer.object().DrawnPose();
    if (camera.Reaches(renderer.object().layer(), pose.position.z) && view.Overlaps(renderer.BoundsAt(pose))) {
      seen_.push_back({&renderer, pose});
    }
  }
  // Lower orders come first, then what is further along z. The serial settles ties, which would
  // otherwise flicker, since this sort is not stable.
  std::ranges::sort(seen_, {}, [](const Seen& seen) {
    return std::tuple(seen.renderer->order, -seen.pose.position.z, seen.renderer->serial());
  });

  Painter painter(graphics, view, pixels);
  if (background) painter.Fill(view, camera.background);
  for (const auto& [renderer, pose] : seen_) {
    // One renderer's pose and blend must not carry over to the next.
    painter.SetPose({});
    painter.SetBlend(renderer->additive ? Blend::Additive : Blend::Normal);
    renderer->Draw(painter, pose);
  }
}

}  // namespace voidlark
