#pragma once

#include "platform/device/http_client.h"

#include <map>
#include <memory>

namespace vashtel {

// HTTP through libcurl's multi interface: transfers run side by side without threads, moved on by Poll
// once a frame, which also resumes the tasks of finished ones.
class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient();
    // Requests still open fail as cancelled.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    Task<HttpResponse> Send(HttpRequest request) override;

    // Moves every transfer on. A positive wait sleeps up to that many milliseconds for the network,
    // for callers that block on an answer (tools and tests); the frame loop passes 0.
    void Poll(int waitMilliseconds = 0);
    std::size_t OpenCount() const { return transfers_.size(); }

private:
    struct Transfer;
    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace vashtel
