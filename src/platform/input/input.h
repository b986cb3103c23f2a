#pragma once

#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace voidlark {

/// `Escape` is the back key.
// clang-format off
enum class Key {
  Escape, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End,
  Space, Plus, Minus,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};
// clang-format on
inline constexpr int kKeyCount = static_cast<int>(Key::Digit9) + 1;

/// The key that is spelled so above.
std::optional<Key> KeyNamed(std::string_view name);

/// What the player did in this frame. The mouse is the finger. Points are canvas pixels from the top left (y grows
/// downward), and lie outside 720 by 1280 while the pointer is beside the picture.
class Input : public Singleton<Input> {
 public:
  static Vec2 pointer() { return Get().pointer_; }
  /// How far the finger moved since the last frame: zero while it is up and in the frame in which it comes down.
  static Vec2 pointer_delta() { return Get().frame_.delta; }
  /// The finger is down; true in the frame of the press, false in that of the release.
  static bool pointer_held() { return Get().held_ && !Get().frame_.swallowed; }
  /// A press and its release never share a frame: the release of a very quick tap waits for the next one.
  static bool pointer_pressed() { return Get().frame_.pressed; }
  static bool pointer_released() { return Get().frame_.released; }
  /// The finger is down, or lifts in this frame.
  static bool touching() { return pointer_held() || pointer_released(); }
  /// Notches; positive is away from the player.
  static float wheel() { return Get().frame_.wheel; }

  /// The key went down in this frame. The keys that edit text repeat while held.
  static bool KeyPressed(Key key) { return Get().frame_.keys[static_cast<int>(key)]; }
  static bool AnyKeyPressed() { return Get().frame_.keys.any(); }
  static bool KeyHeld(Key key) { return Get().held_keys_[static_cast<int>(key)] && !Get().frame_.swallowed; }
  /// UTF-8. Text and the keys that edit it never share a frame, so their order is kept.
  static const std::string& typed_text() { return Get().frame_.text; }

  static bool focused() { return Get().focused_; }
  static bool focus_changed() { return Get().frame_.focus_changed; }

  /// Hides the finger and the keys from whoever asks later in this frame.
  static void Swallow();

  // The window and the playtest driver feed these; they take effect in the frames that follow.
  static void MovePointer(Vec2 point) { Get().queue_.push_back(Move{point}); }
  static void PressPointer(Vec2 point) { Get().queue_.push_back(Touch{point, true}); }
  static void ReleasePointer(Vec2 point) { Get().queue_.push_back(Touch{point, false}); }
  static void TurnWheel(float notches) { Get().queue_.push_back(Wheel{notches}); }
  static void PressKey(Key key) { Get().queue_.push_back(Stroke{key, true}); }
  static void ReleaseKey(Key key) { Get().queue_.push_back(Stroke{key, false}); }
  static void TypeText(std::string_view text) { Get().queue_.push_back(Text{std::string(text)}); }
  /// Losing the focus lifts the finger and every key.
  static void SetFocus(bool focused) { Get().queue_.push_back(Focus{focused}); }

  /// Takes in as much of what was fed as fits one frame.
  void BeginFrame();

 private:
  // clang-format off
  struct Move { Vec2 point; };
  struct Touch { Vec2 point; bool down; };
  struct Wheel { float notches; };
  struct Stroke { Key key; bool down; };
  struct Text { std::string text; };
  struct Focus { bool focused; };
  // clang-format on

  struct Frame {
    Vec2 delta;
    float wheel = 0;
    bool pressed = false, released = false, edited = false, focus_changed = false, swallowed = false;
    std::bitset<kKeyCount> keys;
    std::string text;
  };

  /// Each gives false if the event has to wait for the next frame.
  bool Take(const Move& move);
  bool Take(const Touch& touch);
  bool Take(const Wheel& wheel);
  bool Take(const Stroke& stroke);
  bool Take(const Text& text);
  bool Take(const Focus& focus);

  std::deque<std::variant<Move, Touch, Wheel, Stroke, Text, Focus>> queue_;
  Frame frame_;
  Vec2 pointer_;
  bool held_ = false;
  bool focused_ = true;
  std::bitset<kKeyCount> held_keys_;
};

}  // namespace voidlark
