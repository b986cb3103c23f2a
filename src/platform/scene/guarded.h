#pragma once

#include <exception>
#include <string>
#include <vector>

namespace voidlark {

class Component;

/// Logs an exception that the frame loop caught, naming the component (if any) and the step.
void ReportCaught(const Component* component, const char* step, const std::exception& error);

/// The first reports since the engine started. Tests and playtests fail on any.
std::vector<std::string>& CaughtExceptions();

/// Runs one callback of the game so that its failure costs only that callback.
template <class Callback>
void Guarded(const Component* component, const char* step, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    ReportCaught(component, step, error);
  }
}

}  // namespace voidlark
