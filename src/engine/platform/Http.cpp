/*
 * Carries out each request on the calling thread with its own pair of curl handles. A `Request`
 * gets its common options when built, may be given more through `set`, and is then performed once,
 * since `perform` moves the body out. While it waits, a stop requested on another thread wakes it,
 * and every failure leaves as an exception.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace ember::Http {
namespace {

constexpr std::size_t maxBodyBytes = 64 << 20;
constexpr long connectSeconds = 15;
// With the limit of one byte a second set below, this ends a transfer that stands still, while a
// slow one may take as long as it needs.
constexpr long stalledSeconds = 30;
constexpr long maxRedirects = 5;
constexpr int pollMilliseconds = 250;

class Request {
public:
    explicit Request(const std::string& url) {
        // A static local is initialized once, and other threads wait for it, so no handle is made
        // before curl is ready.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        easy_.reset(curl_easy_init());
        multi_.reset(curl_multi_init());
        if (!easy_ || !multi_) throw std::runtime_error("cannot start a request");

        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, maxRedirects);
        set(CURLOPT_FAILONERROR, 1L);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_CONNECTTIMEOUT, connectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, stalledSeconds);
        set(CURLOPT_WRITEFUNCTION, &receive);
        set(CURLOPT_WRITEDATA, &body_);
    }
    // Curl holds the address of `body_`, so a request must stay where it was built.
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    // The handles have to be parted before the members free them.
    ~Request() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    // `curl_easy_setopt` is variadic and converts nothing: a number has to arrive as the type that
    // the option expects, hence `1L` and the `long` constants.
    template <class Value>
    void set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    curl_off_t measure(CURLINFO what) const {
        curl_off_t value = 0;
        curl_easy_getinfo(easy_.get(), what, &value);
        return value;
    }

    std::string escape(const std::string& text) const {
        // Curl allocates the result, so `curl_free` has to release it. A length of zero makes curl
        // measure the text itself, which still gives zero for an empty one.
        const std::unique_ptr<char, decltype(&curl_free)> escaped(
            curl_easy_escape(easy_.get(), text.data(), static_cast<int>(text.size())), curl_free);
        return escaped ? escaped.get() : "";
    }

    /// Through the multi interface, whose wait a stop can end at once.
    std::string perform(const std::stop_token& stop, std::atomic<double>* progress = nullptr) {
        // Runs on the thread that asks for the stop, or right here if that has already happened.
        // `curl_multi_wakeup` is the call that curl allows from another thread.
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        curl_multi_add_handle(multi_.get(), easy_.get());
        // A transfer that has finished leaves the loop before the stop is looked at, so its result
        // still counts.
        for (int running = 0; curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0;) {
            if (stop.stop_requested()) throw std::runtime_error("abandoned");
            const curl_off_t total = measure(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
            // The total is -1 while the server has not told the length, and progress then stays as
            // it was. With 3 MB of 12 MB received it is 0.25.
            if (progress && total > 0) *progress = static_cast<double>(body_.size()) / static_cast<double>(total);
            curl_multi_poll(multi_.get(), nullptr, 0, pollMilliseconds, nullptr);
        }
        int othersLeft = 0;
        const CURLMsg* end = curl_multi_info_read(multi_.get(), &othersLeft);
        // There is no message when the loop ended on an error of the multi handle itself.
        const CURLcode result = end ? end->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
        return std::move(body_);
    }

private:
    static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Returning fewer bytes than were offered makes curl fail the transfer. A body of exactly
        // 67108864 bytes still passes.
        if (body.size() + count > maxBodyBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    // Declared before `easy_`, so that it is destroyed after it.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, curl_multi_cleanup};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
    std::string body_;
};

}  // namespace

std::string get(const std::string& url, const std::stop_token& stop, std::atomic<double>& progress) {
    return Request(url).perform(stop, &progress);
}

std::string post(const std::string& url, const Form& form, const std::stop_token& stop) {
    Request request(url);
    std::string body;
    for (const auto& [name, value] : form) {
        // The fields ("a", "1 2") and ("b", "x&y") become "a=1%202&b=x%26y": escaping keeps
        // separators inside a value from splitting it.
        body += (body.empty() ? "" : "&") + request.escape(name) + "=" + request.escape(value);
    }
    // Curl takes a copy and turns the request into a POST. The length is found by `strlen`, which
    // is enough as escaping leaves no zero byte.
    request.set(CURLOPT_COPYPOSTFIELDS, body.c_str());
    return request.perform(stop);
}

int connect(const std::string& host, const std::stop_token& stop) {
    constexpr int microsecondsPerMillisecond = 1000;
    Request request("http://" + host);
    // Ends the transfer once connected, without sending an HTTP request.
    request.set(CURLOPT_CONNECT_ONLY, 1L);
    request.set(CURLOPT_PROXY, "");
    request.perform(stop);
    // Counted from the start of the request, so looking up the name is included. The division
    // cuts: 23900 microseconds give 23.
    return static_cast<int>(request.measure(CURLINFO_CONNECT_TIME_T) / microsecondsPerMillisecond);
}

}  // namespace ember::Http
