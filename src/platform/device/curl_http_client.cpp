/*
 * Drives HTTP requests through one curl multi handle. Send configures a Transfer and files it in
 * transfers_ under its easy handle; curl's callbacks then fill its response while Poll runs. Poll
 * also takes finished transfers out of the map and settles their completions, so a request makes
 * no progress unless Poll keeps being called.
 */
#include "platform/device/curl_http_client.h"

#include "platform/core/completion.h"
#include "platform/core/log.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace vashtel {

// Header names match without regard to case, and the first match wins when a name repeats.
std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    auto same = [](std::string_view a, std::string_view b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](char x, char y) { return std::tolower(x) == std::tolower(y); });
    };
    for (const auto& [key, value] : headers)
        if (same(key, name)) return value;
    return std::nullopt;
}

std::string SafeUrl(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    std::size_t scheme = url.find("://");
    std::size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    std::size_t hostEnd = url.find('/', hostStart);
    // The search ends at the first slash after the host, so an @ in the path is left alone. The
    // last @ counts, since a password may hold one itself.
    std::size_t at = url.substr(0, hostEnd).rfind('@');
    if (at != std::string_view::npos && at >= hostStart)
        return std::string(url.substr(0, hostStart)) + std::string(url.substr(at + 1));
    return std::string(url);
}

// Curl keeps raw pointers to this object, its error buffer and the request body. It therefore
// lives behind a unique_ptr, at an address that stays the same when ownership moves, and must
// outlast the handle's time in the multi.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpResponse response;
    Completion<HttpResponse> done;
    char error[CURL_ERROR_SIZE] = {};
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();

    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }

    // The body arrives in pieces. Returning any other number than the bytes received would make
    // curl abort the transfer.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        static_cast<Transfer*>(self)->response.body.append(data, size * count);
        return size * count;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto& response = static_cast<Transfer*>(self)->response;
        std::string_view line(data, size * count);
        // A redirect or an interim answer starts a new set of headers.
        if (line.starts_with("HTTP/")) response.headers.clear();
        // Lines without a colon, such as the blank one that ends the headers, add no entry.
        // "Content-Type: text/html \r\n" is stored as "Content-Type" and "text/html".
        if (std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            std::string_view value = line.substr(colon + 1);
            value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
                value.remove_suffix(1);
            response.headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
        }
        return size * count;
    }
};

CurlHttpClient::CurlHttpClient() {
    // Curl's global setup belongs to the process, so further clients must not repeat it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    auto open = std::move(transfers_);
    // Handles leave the multi before it is cleaned up, and completions fail last, when curl no
    // longer uses the transfers.
    for (auto& [easy, transfer] : open) curl_multi_remove_handle(multi_, easy);
    curl_multi_cleanup(multi_);
    for (auto& [easy, transfer] : open)
        transfer->done.Fail(std::make_exception_ptr(
            HttpError(HttpError::Kind::Cancelled,
                      fmt::format("{} {}: cancelled", transfer->request.method, SafeUrl(transfer->request.url)))));
}

Task<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    // Refers to the stored request, since the parameter has been moved from.
    const HttpRequest& r = transfer->request;
    CURL* easy = transfer->easy = curl_easy_init();
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    // The timeout is in seconds, so 2.5 becomes 2500 ms. Zero or less sets no limit on the whole
    // transfer.
    if (r.timeout > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeout * 1000));
    // NOBODY tells curl to expect no body; changing just the method word to HEAD would leave it
    // waiting for one.
    if (r.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    } else if (r.method != "GET") {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    }
    // POST and PUT set even an empty body, so that its length of zero is sent.
    if (!r.body.empty() || r.method == "POST" || r.method == "PUT") {
        // Curl does not copy these bytes; they stay valid because the Transfer owns them. The
        // explicit size lets a body contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
    }
    // curl_slist_append copies its string, so the temporary text may go at once.
    for (const auto& [name, value] : r.headers)
        transfer->headers = curl_slist_append(transfer->headers, fmt::format("{}: {}", name, value).c_str());
    // Without this curl waits for a go-ahead before sending larger bodies.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);

    // Taken before the move into the map, which leaves transfer null.
    Task<HttpResponse> result = transfer->done.Wait();
    curl_multi_add_handle(multi_, easy);
    transfers_.emplace(easy, std::move(transfer));
    return result;
}

void CurlHttpClient::Poll(int waitMilliseconds) {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // The first pass may have finished everything, and polling then would sleep for nothing.
    if (waitMilliseconds > 0 && running > 0) {
        curl_multi_poll(multi_, nullptr, 0, waitMilliseconds, nullptr);
        curl_multi_perform(multi_, &running);
    }
    // Tasks resume only after the bookkeeping, since they may send new requests at once.
    std::vector<std::unique_ptr<Transfer>> finished;
    // Runs parallel to finished: codes[i] is the result of finished[i].
    std::vector<CURLcode> codes;
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = transfers_.find(message->easy_handle);
        if (it == transfers_.end()) continue;
        curl_multi_remove_handle(multi_, message->easy_handle);
        codes.push_back(message->data.result);
        finished.push_back(std::move(it->second));
        transfers_.erase(it);
    }
    for (std::size_t i = 0; i < finished.size(); ++i) {
        Transfer& transfer = *finished[i];
        // Counts from the creation of the Transfer until this Poll noticed its end, so time
        // between calls is included.
        auto millis =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - transfer.start)
                .count();
        std::string address = SafeUrl(transfer.request.url);
        // CURLE_OK means that an answer arrived, whatever its status: a 404 goes through Set, not
        // Fail.
        if (codes[i] == CURLE_OK) {
            curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &transfer.response.status);
            Log::Debug("HTTP {} {} -> {} in {} ms", transfer.request.method, address, transfer.response.status, millis);
            transfer.done.Set(std::move(transfer.response));
        } else {
            // Every failure but a timeout counts as Connection, even a malformed address.
            auto kind = codes[i] == CURLE_OPERATION_TIMEDOUT ? HttpError::Kind::Timeout : HttpError::Kind::Connection;
            // Curl may leave the buffer empty, so the general text for the code stands in.
            std::string reason = transfer.error[0] ? transfer.error : curl_easy_strerror(codes[i]);
            std::string message = fmt::format("{} {}: {}", transfer.request.method, address, reason);
            Log::Debug("HTTP {} after {} ms", message, millis);
            transfer.done.Fail(std::make_exception_ptr(HttpError(kind, message)));
        }
    }
}

}  // namespace vashtel
