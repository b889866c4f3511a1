#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace ember {

enum class LogLevel { Info, Error };

/// Writes a line to the log, from any thread. Without a LogCapture, errors go to stderr and the rest is dropped.
void LogInfo(std::string_view line);
void LogError(std::string_view line);

/// Receives every log line for as long as it lives; captures nest, and the newest one wins.
class LogCapture {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  explicit LogCapture(Sink sink);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

 private:
  Sink previous_;
};

/// Runs one callback of the game: an error ends it, is logged, and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

}  // namespace ember
