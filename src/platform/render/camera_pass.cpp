#include "platform/render/camera_pass.h"

#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"

namespace voidlark {

void CameraPass::Draw(Graphics& graphics, Rect pixels) {
  cameras_.clear();
  for (const Camera& camera : Camera::Running()) {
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

void CameraPass::DrawView(Graphics& graphics, const Camera& camera, Rect pixels) {
  const Rect view = camera.ViewFrom(camera.object().DrawnPose().position);
  seen_.clear();
  for (const Renderer& renderer : Renderer::Shown()) {
    const Pose pose = renderer.object().DrawnPose();
    if (camera.Reaches(renderer.object().layer(), pose.position.z) && view.Overlaps(renderer.BoundsAt(pose))) {
      seen_.push_back({&renderer, pose});
    }
  }
  std::ranges::sort(seen_, {}, [](const Seen& seen) {
    return std::tuple(seen.renderer->order, -seen.pose.position.z, seen.renderer->serial());
  });

  Painter painter(graphics, view, pixels);
  painter.Fill(view, camera.background);
  for (const auto& [renderer, pose] : seen_) {
    painter.SetPose({});
    painter.SetBlend(renderer->additive ? Blend::Additive : Blend::Normal);
    renderer->Draw(painter, pose);
  }
}

}  // namespace voidlark
