/*
 * Hands the UI's component types to the given registry in four groups: canvas and layout parts,
 * pictures and text, controls, and the prize wheel with its slots. `Control` and `Graphic`, which
 * types here extend, are not added themselves.
 */
#include "platform/content/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/carousel.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/layout.h"
#include "platform/ui/popup.h"
#include "platform/ui/prize_wheel.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_input.h"
#include "platform/ui/ui.h"

namespace voidlark {

void RegisterUi(Registry& registry) {
  registry.Add<UiRect, Canvas, FadeGroup, Mask, Layout, Popup>();
  registry.Add<Image, RawImage, Text>();
  registry.Add<Button, Toggle, Slider, TextInput, Dropdown, ScrollView, Carousel>();
  registry.Add<PrizeWheel, PrizeSlot>();
}

}  // namespace voidlark
