/*
 * Performs a GET on curl's multi interface, driven by polling. Each call of the returned Pending
 * does the work that is ready and yields nullopt until the transfer has ended or failed. The
 * Pending shares ownership of its Transfer, so dropping the last copy abandons the request.
 */
#include "host/services/HttpGet.h"

#include <algorithm>
#include <curl/curl.h>
#include <fmt/format.h>
#include <memory>

namespace brumvale {
namespace {

constexpr std::size_t kMaxBodyBytes = 1 << 20;
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;

class Transfer {
public:
    Transfer(const std::string& url, std::chrono::milliseconds timeout) {
        CURL* easy = easy_.get();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
        // Keeps libcurl from using signals, which would affect the whole process.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up would wait for a name look-up that hangs.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body_);
        curl_multi_add_handle(multi_.get(), easy);
    }
    // The easy handle has to leave the multi handle before either is cleaned up. The members are
    // destroyed after this body, multi_ first.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    std::optional<HttpResponse> Poll() {
        // The answer is kept because Advance moves body_ away and curl hands out its completion
        // message once. Later polls repeat the same answer.
        if (!response_) response_ = Advance();
        return response_;
    }

private:
    /// Whatever exceeds the limit is read and dropped.
    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // The body never grows past the limit, so the subtraction cannot wrap. With 1,048,000
        // bytes held, a chunk of 1,000 adds 576. The full size is still returned, as a smaller
        // count would make curl abort the transfer.
        body.append(data, std::min(size, kMaxBodyBytes - body.size()));
        return size;
    }

    std::optional<HttpResponse> Advance() {
        int count = 0;
        const CURLMcode progress = curl_multi_perform(multi_.get(), &count);
        if (progress != CURLM_OK) return HttpResponse{.error = curl_multi_strerror(progress)};

        const CURLMsg* finished = curl_multi_info_read(multi_.get(), &count);
        if (!finished) return std::nullopt;
        if (finished->data.result != CURLE_OK) return HttpResponse{.error = curl_easy_strerror(finished->data.result)};

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // To curl, a 404 that arrived whole is a success, so the status is checked separately and
        // gives "HTTP 404" with no body.
        if (status >= kFirstErrorStatus) return HttpResponse{.error = fmt::format("HTTP {}", status)};
        return HttpResponse{.body = std::move(body_)};
    }

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{curl_multi_init(), curl_multi_cleanup};
    std::string body_;
    std::optional<HttpResponse> response_;
};

}  // namespace

Pending<HttpResponse> HttpGet(const std::string& url, std::chrono::milliseconds timeout) {
    // Initialised on the first call only; if that fails, later calls return the same error.
    static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (kStarted != CURLE_OK) return Ready(HttpResponse{.error = curl_easy_strerror(kStarted)});
    return [transfer = std::make_shared<Transfer>(url, timeout)] { return transfer->Poll(); };
}

}  // namespace brumvale
