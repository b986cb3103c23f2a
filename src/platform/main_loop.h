#pragma once

namespace voidlark {

class Engine;
class Window;

/// Plays in real time until the window is closed or the game quits.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace voidlark
