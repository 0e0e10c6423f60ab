// quarlo-idle-holder: holds many HTTP connections open against a server, the
// way the game's clients sit between two requests, for the load benchmark.
//   quarlo-idle-holder PORT COUNT SECONDS [--slow]
// Without --slow every connection makes one request (a score table read),
// reads the answer and then waits, open. With --slow every connection sends
// a request one byte a second, and starts again whenever the server cuts it
// off. It prints how many connections it held and stops by itself. Loopback
// only.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const std::string kRequest =
    "POST /ranking HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 6\r\n\r\ngid=80";

struct Conn {
  int fd = -1;
  std::size_t sent = 0;
  bool answered = false;
  Clock::time_point next_byte;
};

int Open(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: quarlo-idle-holder PORT COUNT SECONDS [--slow]\n");
    return 2;
  }
  const int port = std::atoi(argv[1]);
  const int count = std::atoi(argv[2]);
  const double seconds = std::atof(argv[3]);
  const bool slow = argc > 4 && std::strcmp(argv[4], "--slow") == 0;
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  std::vector<Conn> conns(static_cast<std::size_t>(count));
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  long reconnects = 0, answered = 0;
  std::vector<pollfd> fds;
  while (Clock::now() < end) {
    const auto now = Clock::now();
    fds.clear();
    for (auto& c : conns) {
      if (c.fd < 0) {
        c = Conn{Open(port), 0, false, now};
        if (c.fd >= 0) ++reconnects;
      }
      short events = POLLIN;
      // Fast: the whole request at once. Slow: one byte a second.
      if (c.fd >= 0 && c.sent < kRequest.size() && (!slow || now >= c.next_byte)) events |= POLLOUT;
      fds.push_back({c.fd, events, 0});
    }
    poll(fds.data(), fds.size(), 100);
    for (std::size_t i = 0; i < conns.size(); ++i) {
      Conn& c = conns[i];
      if (c.fd < 0) continue;
      if (fds[i].revents & POLLOUT) {
        const std::size_t n = slow ? 1 : kRequest.size() - c.sent;
        const ssize_t w = send(c.fd, kRequest.data() + c.sent, n, MSG_NOSIGNAL);
        if (w > 0) c.sent += static_cast<std::size_t>(w);
        c.next_byte = Clock::now() + std::chrono::seconds(1);
      }
      if (fds[i].revents & (POLLIN | POLLERR | POLLHUP)) {
        char buffer[4096];
        const ssize_t r = recv(c.fd, buffer, sizeof buffer, 0);
        if (r > 0) {
          if (!c.answered) ++answered;
          c.answered = true;  // then idle: the connection stays open
        } else if (r == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
          close(c.fd);
          c.fd = -1;  // cut off: open a new one next round
        }
      }
    }
  }
  int open = 0;
  for (auto& c : conns) {
    if (c.fd >= 0) {
      ++open;
      close(c.fd);
    }
  }
  std::printf("idle holder: %d connections asked, %d open at the end, %ld opened in all, %ld answered\n", count,
              open, reconnects, answered);
  return 0;
}
