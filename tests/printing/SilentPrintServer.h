// A print server that accepts connections on 127.0.0.1 and never answers: it reads what clients
// send, says how many requests it holds unanswered, and closes nothing until it goes.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

class TSilentPrintServer {
 public:
  // The zeroed address has port 0, so the system picks a free loopback port and getsockname reads
  // it back. The thread starts only after FPort is set.
  TSilentPrintServer() {
    FListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (FListener < 0 || bind(FListener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(FListener, 16) != 0 || getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("no listening socket");
    FPort = ntohs(address.sin_port);
    FThread = std::thread([this] { Serve(); });
  }
  // Serve notices FStop within one 50 ms poll timeout. Sockets are closed only after join, so the
  // thread never polls a closed descriptor.
  ~TSilentPrintServer() {
    FStop = true;
    FThread.join();
    for (const TClient& client : FClients) close(client.Socket);
    close(FListener);
  }
  TSilentPrintServer(const TSilentPrintServer&) = delete;
  TSilentPrintServer& operator=(const TSilentPrintServer&) = delete;

  // For CUPS_SERVER.
  std::string Address() const { return "127.0.0.1:" + std::to_string(FPort); }
  // Connections that sent a request and are still open, waiting for the answer.
  int Waiting() const {
    const std::lock_guard lock(FMutex);
    // A client that connected but sent nothing is not counted, nor one whose peer has closed.
    int waiting = 0;
    for (const TClient& client : FClients) waiting += client.Sent && !client.Closed;
    return waiting;
  }

 private:
  // Sent and Closed are never reset, and the socket stays open until the destructor.
  struct TClient {
    int Socket;
    bool Sent = false;
    bool Closed = false;
  };

  // The poll set is rebuilt each round under the lock, but poll runs without it so Waiting is not
  // blocked. Entry 0 is always the listener; a timeout or error just starts the next round.
  void Serve() {
    while (!FStop) {
      std::vector<pollfd> watched{{FListener, POLLIN, 0}};
      {
        const std::lock_guard lock(FMutex);
        for (const TClient& client : FClients)
          if (!client.Closed) watched.push_back({client.Socket, POLLIN, 0});
      }
      if (poll(watched.data(), watched.size(), 50) <= 0) continue;
      const std::lock_guard lock(FMutex);
      if (watched[0].revents & POLLIN) {
        const int socket = accept(FListener, nullptr, nullptr);
        if (socket >= 0) FClients.push_back({socket, false, false});
      }
      // Descriptors are matched back to clients by fd. Bytes are read and thrown away and nothing
      // is ever written, so every client keeps waiting for an answer.
      for (std::size_t i = 1; i < watched.size(); ++i) {
        if (!watched[i].revents) continue;
        for (TClient& client : FClients) {
          if (client.Socket != watched[i].fd) continue;
          char bytes[4096];
          const ssize_t got = read(client.Socket, bytes, sizeof(bytes));
          if (got > 0)
            client.Sent = true;
          else
            client.Closed = true;
        }
      }
    }
  }

  int FListener = -1;
  int FPort = 0;
  // Atomic because the destructor's thread writes it while Serve reads it.
  std::atomic<bool> FStop{false};
  // Mutable so the const Waiting can lock it.
  mutable std::mutex FMutex;
  std::vector<TClient> FClients;
  std::thread FThread;
};
