#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ember {

/// An HTTP server on this machine that gives every request the answer it was last told to give.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        /// Hangs up half way through the body.
        bool isCutOff = false;
    };

    LoopbackServer() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            respond(request, response);
        };
        server_.Get(".*", handle).Post(".*", handle);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { server_.stop(); }

    int port() const { return port_; }
    std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
    std::string url(const std::string& path) const { return "http://" + host() + path; }

    void answerWith(Answer answer) {
        const std::lock_guard guard(lock_);
        answer_ = std::move(answer);
    }
    /// Each as its path, and after a blank its body if it has one.
    std::vector<std::string> takeRequests() {
        const std::lock_guard guard(lock_);
        return std::exchange(requests_, {});
    }

private:
    void respond(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard guard(lock_);
        requests_.push_back(request.body.empty() ? request.path : request.path + " " + request.body);
        response.status = answer_.status;
        if (!answer_.isCutOff) return response.set_content(answer_.body, "application/octet-stream");
        const auto sendHalf = [body = answer_.body](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write(body.data(), body.size() / 2);
            return false;
        };
        response.set_content_provider(answer_.body.size(), "application/octet-stream", sendHalf);
    }

    httplib::Server server_;
    int port_ = 0;
    std::mutex lock_;
    Answer answer_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};

/// Repeats `step` until another thread has made `isDone` true. False if that takes absurdly long.
inline bool stepUntil(const std::function<void()>& step, const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!isDone()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        step();
        std::this_thread::yield();
    }
    return true;
}

}  // namespace ember
