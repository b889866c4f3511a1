/*
 * Makes blocking web requests with libcurl that a stop token can break off. Both fetches get a
 * handle from Prepare, add their own options and run it through Perform. One then reads the Date
 * header from the finished handle, the other answers the body that Append has collected. Failures
 * come back as an error text.
 */
#include "platform/services/Http.h"

#include <curl/curl.h>

#include <memory>

namespace ember {

namespace {

// Bounds one wait; a stop request ends it sooner by waking the driver.
constexpr int kLongestPollMs = 1000;

using Transfer = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using Driver = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

/// curl_easy_perform would hold up a quit for as long as a slow server takes.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const Driver driver(curl_multi_init(), curl_multi_cleanup);
  if (!driver) return CURLE_FAILED_INIT;
  // Declared after driver and so destroyed before it, which keeps a late stop from waking a freed
  // handle. If the stop has come already, the callback runs right here.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(driver.get()); });
  curl_multi_add_handle(driver.get(), transfer);
  int running = 0;
  while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
    curl_multi_poll(driver.get(), nullptr, 0, kLongestPollMs, nullptr);
  }
  int queued = 0;
  // A transfer that was broken off leaves no message and counts as aborted.
  const CURLMsg* outcome = curl_multi_info_read(driver.get(), &queued);
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  // The result is copied out first, since the message does not outlive the removal. The handle
  // itself stays the caller's.
  curl_multi_remove_handle(driver.get(), transfer);
  return result;
}

NetworkTime::Answer DateOf(CURL* transfer) {
  curl_header* date = nullptr;
  const bool found = curl_easy_header(transfer, "Date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK;
  // curl_getdate also gives -1 for a date that it cannot parse, so this ends in the same error as
  // a missing header.
  const time_t seconds = found ? curl_getdate(date->value, nullptr) : -1;
  if (seconds < 0) return {.error = "the server gave no date"};
  return {.success = true, .unixSeconds = seconds};
}

/// Empty when libcurl cannot start.
Transfer Prepare(const std::string& url, float timeoutSeconds) {
  Transfer transfer(curl_easy_init(), curl_easy_cleanup);
  if (!transfer) return transfer;
  curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
  curl_easy_setopt(transfer.get(), CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for time-outs, which do not go with several threads.
  curl_easy_setopt(transfer.get(), CURLOPT_NOSIGNAL, 1L);
  // 2.5 seconds become 2500; 0 would mean no limit to libcurl.
  curl_easy_setopt(transfer.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
  return transfer;
}

std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* text) {
  // Any other count than the one received would make libcurl fail the transfer.
  static_cast<std::string*>(text)->append(bytes, size * count);
  return size * count;
}

}  // namespace

NetworkTime::Answer FetchHttpDate(const std::string& url, float timeoutSeconds, std::stop_token stop) {
  const Transfer transfer = Prepare(url, timeoutSeconds);
  if (!transfer) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
  // Asks for the headers alone. An error status does not matter here, as its reply can carry a
  // date too.
  curl_easy_setopt(transfer.get(), CURLOPT_NOBODY, 1L);
  const CURLcode result = Perform(transfer.get(), stop);
  return result == CURLE_OK ? DateOf(transfer.get()) : NetworkTime::Answer{.error = curl_easy_strerror(result)};
}

WebReply FetchHttpText(const std::string& url, float timeoutSeconds, std::stop_token stop) {
  const Transfer transfer = Prepare(url, timeoutSeconds);
  if (!transfer) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
  std::string text;
  curl_easy_setopt(transfer.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, Append);
  curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &text);
  const CURLcode result = Perform(transfer.get(), stop);
  return result == CURLE_OK ? WebReply{.text = text} : WebReply{.error = curl_easy_strerror(result)};
}

}  // namespace ember
