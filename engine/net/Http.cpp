/*
 * Fetches addresses through libcurl's multi interface, which works in small steps and does not
 * block. HttpGet keeps a Transfer alive across frames and polls it once in each until there is an
 * answer. Receive gathers the body meanwhile, and Conclude turns the outcome into an HttpResponse.
 * PercentEncode stands apart and needs no transfer.
 */
#include "engine/net/Http.h"

#include "engine/core/App.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <memory>
#include <optional>

namespace Engine {

namespace {

constexpr long TimeoutSeconds = 30;
constexpr long MaxRedirects = 10;
constexpr long FirstErrorStatus = 400;
// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr std::size_t MaxBodyBytes = std::size_t{16} << 20;

/// One request under way, which is dropped with this object.
class Transfer {
public:
    explicit Transfer(const std::string& url) {
        curl_easy_setopt(request.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(request.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request.get(), CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(request.get(), CURLOPT_MAXREDIRS, MaxRedirects);
        curl_easy_setopt(request.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
        curl_easy_setopt(request.get(), CURLOPT_ACCEPT_ENCODING, "");
        // Keeps libcurl from using signals for its timeouts, which does not go well with several
        // threads.
        curl_easy_setopt(request.get(), CURLOPT_NOSIGNAL, 1L);
        // Or else dropping a request would wait for its name look-up.
        curl_easy_setopt(request.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(request.get(), CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // libcurl keeps this address, so a Transfer must stay where it was made. Its unique_ptr
        // members and declared destructor rule out copying and moving.
        curl_easy_setopt(request.get(), CURLOPT_WRITEDATA, &body);
        curl_multi_add_handle(driver.get(), request.get());
    }

    // The request has to leave the driver before either is freed. This body runs ahead of the
    // members' own clean-up, so the order holds.
    ~Transfer() { curl_multi_remove_handle(driver.get(), request.get()); }

    /// Does what can be done without waiting; gives the response once there is one.
    std::optional<HttpResponse> Poll() {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(driver.get(), &count); code != CURLM_OK) {
            // The result stays at its default, ConnectionError, and the status at 0.
            return HttpResponse{.body = {}, .error = curl_multi_strerror(code)};
        }
        // A message appears only when a transfer has ended. Conclude then moves the body out, so
        // polling must stop at the first response.
        const CURLMsg* message = curl_multi_info_read(driver.get(), &count);
        return message ? std::optional(Conclude(message->data.result)) : std::nullopt;
    }

private:
    static std::size_t Receive(const char* bytes, std::size_t /*one*/, std::size_t count, void* into) {
        auto& received = *static_cast<std::string*>(into);
        // The count is of bytes, since libcurl passes 1 as the element size. Refusing a piece ends
        // the transfer with CURLE_WRITE_ERROR, which Conclude reports as DataProcessingError.
        if (received.size() + count > MaxBodyBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        received.append(bytes, count);
        return count;
    }

    HttpResponse Conclude(CURLcode code) {
        long status = 0;
        curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{HttpResult::Success, static_cast<int>(status), std::move(body), {}};
        // A 404 is still CURLE_OK to libcurl, hence the separate status test; its body is kept. A
        // transfer that breaks off after the headers is a ConnectionError that may carry a status
        // such as 200.
        if (code != CURLE_OK) {
            const bool isBodyBad = code == CURLE_WRITE_ERROR || code == CURLE_BAD_CONTENT_ENCODING;
            response.result = isBodyBad ? HttpResult::DataProcessingError : HttpResult::ConnectionError;
            response.error = curl_easy_strerror(code);
        } else if (status >= FirstErrorStatus) {
            response.result = HttpResult::ProtocolError;
            response.error = fmt::format("HTTP status {}", status);
        }
        return response;
    }

    std::string body;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
};

} // namespace

Routine HttpGet(std::string url, HttpResponse& response) {
    if (!CurrentDevice().IsInternetReachable()) {
        response = {.body = {}, .error = "The network is not reachable"};
        co_return;
    }
    Transfer transfer(url);
    // Polling before the first wait starts the request in this frame.
    std::optional<HttpResponse> answer = transfer.Poll();
    while (!answer) {
        co_await NextFrame{};
        answer = transfer.Poll();
    }
    response = std::move(*answer);
}

std::string PercentEncode(const std::string& text) {
    // libcurl allocates the result, so curl_free has to release it, which happens after the
    // returned string has copied it.
    const std::unique_ptr<char, decltype(&curl_free)> encoded(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return encoded.get();
}

} // namespace Engine
