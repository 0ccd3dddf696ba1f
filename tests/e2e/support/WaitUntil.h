#pragma once
// Waiting for what a person would wait for: a condition polled until it holds or a deadline
// passes. Tests never sleep for a fixed time to let something happen.

#include <chrono>
#include <thread>

namespace E2e {

// Polls Condition every Interval until it answers true (true) or Timeout has passed (false).
template <class TCondition>
bool WaitUntil(TCondition&& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = std::chrono::milliseconds(15)) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(interval);
  }
}

} // namespace E2e
