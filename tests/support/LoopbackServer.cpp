/*
 * Listens on a free loopback port and answers clients one after another from a thread of its own,
 * with a response put together once in the constructor. The destructor ends that thread by
 * shutting the listening socket down.
 */
#include "support/LoopbackServer.h"

#include <array>
#include <cstdlib>
#include <fmt/format.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace brumvale {

LoopbackServer::LoopbackServer(int status, const std::string& body) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the system picks a free one, which getsockname then reads back for the
    // URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) || getsockname(socket_, generic, &size)) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    if (status == kNoAnswer) return;
    server_ = std::thread(&LoopbackServer::Serve, this,
                          fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}

LoopbackServer::~LoopbackServer() {
    // Shutting down makes the blocked accept fail, which ends the loop. Closing waits for the
    // join, so the thread never uses a closed descriptor.
    shutdown(socket_, SHUT_RDWR);
    if (server_.joinable()) server_.join();
    close(socket_);
}

void LoopbackServer::Serve(const std::string& answer) const {
    for (int client = 0; (client = accept(socket_, nullptr, nullptr)) >= 0; close(client)) {
        std::array<char, 4096> request{};
        if (recv(client, request.data(), request.size(), 0) > 0)
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

}  // namespace brumvale
