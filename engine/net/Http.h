#pragma once

#include "engine/core/Routine.h"

#include <string>

namespace Engine {

enum class HttpResult {
    Success = 0,
    ConnectionError = 1,     ///< No answer came.
    ProtocolError = 2,       ///< The server answered with a status of 400 or more.
    DataProcessingError = 3, ///< The body could not be taken in.
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0; ///< 0 when no answer came.
    std::string body;
    std::string error; ///< Empty on success.
};

/// Fetches an http or https address without holding up the frame, following redirects. Stopping the routine drops
/// the request. `response` belongs to the routine that waits:
///
///     Engine::HttpResponse response;
///     co_await Engine::HttpGet(url, response);
Routine HttpGet(std::string url, HttpResponse& response);

/// The text as it may stand for a value inside a link: "a b&c" gives "a%20b%26c".
std::string PercentEncode(const std::string& text);

} // namespace Engine
