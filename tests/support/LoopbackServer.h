#pragma once

#include <string>
#include <thread>

namespace brumvale {

/// An HTTP server on the loopback address that gives every request the same answer.
class LoopbackServer {
public:
    /// With this status, connections are made but never answered.
    static constexpr int kNoAnswer = 0;

    LoopbackServer(int status, const std::string& body);
    ~LoopbackServer();

    const std::string& Url() const { return url_; }

private:
    void Serve(const std::string& answer) const;

    int socket_;
    std::string url_;
    std::thread server_;
};

}  // namespace brumvale
