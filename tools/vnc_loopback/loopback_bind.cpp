// Preloaded into Pelnaro when it runs on Qt's VNC platform (scripts/run.sh).
//
// Qt 6.4's VNC server listens on every network interface, offers no password
// and has no option to choose the address. This library turns a bind to "any
// address" into a bind to the loopback address 127.0.0.1, so that the screen
// can only be reached from this machine (or through an SSH tunnel).

#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

namespace {

using BindFunction = int (*)(int, const sockaddr*, socklen_t);

BindFunction RealBind() {
  static const auto real = reinterpret_cast<BindFunction>(dlsym(RTLD_NEXT, "bind"));
  return real;
}

}  // namespace

extern "C" int bind(int fd, const sockaddr* address, socklen_t length) {
  if (address != nullptr && address->sa_family == AF_INET && length >= sizeof(sockaddr_in)) {
    sockaddr_in local;
    std::memcpy(&local, address, sizeof local);
    if (local.sin_addr.s_addr == htonl(INADDR_ANY)) {
      local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      return RealBind()(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
  } else if (address != nullptr && address->sa_family == AF_INET6 &&
             length >= sizeof(sockaddr_in6)) {
    sockaddr_in6 local;
    std::memcpy(&local, address, sizeof local);
    if (IN6_IS_ADDR_UNSPECIFIED(&local.sin6_addr)) {
      // Qt listens with one dual-stack socket; the IPv4-mapped form of
      // 127.0.0.1 keeps viewers that connect to 127.0.0.1 working.
      static const unsigned char kMappedLoopback[16] = {0, 0, 0,    0,    0,   0, 0, 0,
                                                        0, 0, 0xFF, 0xFF, 127, 0, 0, 1};
      std::memcpy(&local.sin6_addr, kMappedLoopback, sizeof kMappedLoopback);
      return RealBind()(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    }
  }
  return RealBind()(fd, address, length);
}
