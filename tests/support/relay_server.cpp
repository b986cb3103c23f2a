/*
 * Runs a game server in a forked child process and relays requests to it, showing each reply to a
 * hook that may alter it. The child sends its address as one line through a pipe, and the parent's
 * constructor blocks until that line or the end of the pipe arrives. After that, requests go
 * through Pass, which shares one mutex with SetHook.
 */
#include "support/relay_server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "platform/content/content.h"
#include "platform/core/paths.h"
#include "server/game_server.h"

namespace voidlark {

RelayServer::RealServer::RealServer(const std::filesystem::path& data) : log_(data / "server.log") {
  create_directories(data);
  int ends[2];
  if (pipe(ends) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  // Output still buffered here would be copied into the child by the fork and could turn up in its
  // log as well.
  std::fflush(nullptr);
  process_ = fork();
  if (process_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (process_ == 0) {
    // Killed with the test; it must never return into the test's own code.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(ends[0]);
    const int log = open(log_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (log < 0 || dup2(log, STDOUT_FILENO) < 0 || dup2(log, STDERR_FILENO) < 0) std::_Exit(EXIT_FAILURE);
    try {
      // The waves that runs may name come from the content, as voidlark-server reads them.
      std::optional<Content> content;
      // The child inherits the test's memory, so a Content may exist already; one is made only if
      // not.
      if (!Content::Exists()) content.emplace(ContentFolder());
      const server::GameServer server({.dataDir = data, .runs = wire::ReadRunRules()});
      const std::string line = server.url() + "\n";
      if (write(ends[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) std::_Exit(EXIT_FAILURE);
      for (;;) pause();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "the real server did not start: %s\n", error.what());
      std::fflush(stderr);
      std::_Exit(EXIT_FAILURE);
    }
  }
  // Once the parent's copy of the write end is closed, a child that exits without writing makes
  // the read below return 0 instead of blocking forever.
  close(ends[1]);
  for (char c; read(ends[0], &c, 1) == 1 && c != '\n';) url_ += c;
  close(ends[0]);
  if (url_.empty()) {
    // The destructor does not run when the constructor throws, so the dead child is reaped here.
    waitpid(process_, nullptr, 0);
    throw std::runtime_error("the real server did not start; see " + log_.string());
  }
}

RelayServer::RealServer::~RealServer() {
  kill(process_, SIGKILL);
  waitpid(process_, nullptr, 0);
}

void RelayServer::SetHook(Hook hook) {
  const std::scoped_lock lock(mutex_);
  hook_ = std::move(hook);
}

HttpReply RelayServer::Pass(const HttpRequest& request) {
  HttpReply reply;
  try {
    reply = client_.Send({request.verb, real_.url() + request.url, request.headers, request.json});
  } catch (const HttpError&) {
    // An unreachable server becomes a 503 with an empty body, which the hook still sees and may
    // change.
    reply = {503, ""};
  }
  // The lock is taken only after the reply has come, so a slow request does not hold up others.
  // The hook runs under it and therefore must not call SetHook.
  const std::scoped_lock lock(mutex_);
  if (hook_) hook_(request, reply);
  return reply;
}

}  // namespace voidlark
