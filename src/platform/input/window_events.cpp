/*
 * Translates SDL events into calls that queue input. `FeedInput` picks the event type, maps mouse
 * points to the canvas and leaves keys to `FeedKey`, which drops keys the game has no name for.
 * Nothing is acted on here: the queued input takes effect when `Input` begins a later frame.
 */
#include "platform/input/window_events.h"

#include <SDL.h>

#include "platform/input/input.h"

namespace voidlark {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  // Counts on letters and digits standing in unbroken order in both SDL and `Key`: SDLK_c is 2
  // past SDLK_a, and 2 past `Key::A` is `Key::C`.
  const auto nth = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
  if (code >= SDLK_a && code <= SDLK_z) return nth(Key::A, code - SDLK_a);
  if (code >= SDLK_0 && code <= SDLK_9) return nth(Key::Digit0, code - SDLK_0);
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_TAB: return Key::Tab;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_SPACE: return Key::Space;
    case SDLK_PLUS:
    // Plus shares its key with the equals sign on many keyboards, so it works without Shift.
    case SDLK_EQUALS:
    case SDLK_KP_PLUS: return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Key::Minus;
    default: return {};
  }
}

// For these, the system's key repeat is passed on as further presses, so holding Backspace goes on
// deleting. For other keys a hold counts as one press.
bool Repeats(Key key) { return key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right; }

void FeedKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym.sym);
  if (!key || (event.repeat && !Repeats(*key))) return;
  event.state == SDL_PRESSED ? Input::PressKey(*key) : Input::ReleaseKey(*key);
}

}  // namespace

void FeedInput(const SDL_Event& event, const std::function<Vec2(Vec2)>& to_canvas) {
  switch (event.type) {
    case SDL_MOUSEMOTION: Input::MovePointer(to_canvas({event.motion.x, event.motion.y})); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button acts as the finger; the others are ignored.
      if (event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 point = to_canvas({event.button.x, event.button.y});
        event.button.state == SDL_PRESSED ? Input::PressPointer(point) : Input::ReleasePointer(point);
      }
      break;
    // Fractions of a notch are kept, as smooth wheels and touchpads send them.
    case SDL_MOUSEWHEEL: Input::TurnWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: FeedKey(event.key); break;
    case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::SetFocus(false);
      break;
    default: break;
  }
}

}  // namespace voidlark
