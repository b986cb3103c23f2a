#pragma once

#include <functional>

#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "platform/services/ad_networks.h"

namespace voidlark {

class Image;
class Text;

/// Fills a card or a banner with one of the gameplay tips that stand in for advertisements.
class TipDisplay : public Component {
 public:
  static void Describe(Type<TipDisplay>& type);

  struct Tip {
    static void Describe(Type<Tip>& type);

    Picture picture;
    std::string title, text;
  };

  std::vector<Tip> tips;
  Ref<Image> picture;
  Ref<Text> title, text;

 private:
  void Awake() override;
};

/// The local networks' full-screen ad. It lasts through scene loads, and keeps the finger and the keys from the game.
class TipCard : public Component {
 public:
  static void Describe(Type<TipCard>& type);

  /// `closed` runs in a later frame; `watched` tells whether a video ran to its end. `sponsor` names the network.
  static void Open(AdKind kind, const std::string& unit, std::string_view sponsor,
                   std::function<void(bool watched)> closed);

  /// A video's real seconds. At 0 the card waits for a tap.
  float seconds = 0;
  Ref<Text> countdown;
  Ref<Image> dial;
  Ref<Text> sponsor;

  /// The unit or location that it was loaded for.
  const std::string& unit() const { return unit_; }
  void Close() { Finish(false); }

 private:
  void Update() override;
  void Finish(bool watched);

  std::string unit_;
  std::function<void(bool)> closed_;
  float shown_for_ = 0;
};

}  // namespace voidlark
