#pragma once

#include <memory>
#include <optional>
#include <string>

namespace ember {

struct WebReply {
  std::optional<std::string> error;
  std::string text;
};

/// A request that is under way. Destroying it abandons it.
class WebRequest {
 public:
  virtual ~WebRequest() = default;
  /// Null until it is over.
  virtual const WebReply* Reply() const = 0;
};

/// Fetches texts over HTTP, without holding up the frame.
class WebClient {
 public:
  virtual ~WebClient() = default;
  virtual std::unique_ptr<WebRequest> Get(const std::string& url) = 0;
};

}  // namespace ember
