// voidlark-server: the game's server by itself, for several players.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "platform/content/content.h"
#include "platform/core/paths.h"
#include "platform/net/url.h"
#include "server/game_server.h"

namespace {

constexpr int kDefaultPort = 8470;

/// Must run before any thread starts, since threads inherit the mask.
sigset_t HoldStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Blocked signals stay pending instead of ending the process, so a Ctrl+C during start-up is
  // kept until `sigwait` takes it.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

}  // namespace

int main(int argc, char** argv) {
  voidlark::server::GameServer::Options options{.port = kDefaultPort};
  CLI::App app("Keeps the logins, leaderboards and recorded runs of Voidlark's players.", "voidlark-server");
  app.add_option("--data-dir", options.dataDir, "The folder of the server's database")->required();
  app.add_option("--port", options.port, "The port; 0 takes a free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  app.add_option("--host", options.host, "The address to listen on; 0.0.0.0 for all")->capture_default_str();
  auto* certificate = app.add_option("--certificate", options.certificate, "A PEM certificate chain, for HTTPS");
  auto* key = app.add_option("--key", options.privateKey, "The certificate's private key");
  // Each option requires the other, so giving only one fails in `parse` instead of reaching the
  // server with half of a pair.
  certificate->needs(key);
  key->needs(certificate);

  try {
    app.parse(argc, argv);
    const sigset_t stopSignals = HoldStopSignals();
    // The waves and ships that uploaded runs may name are the game's own.
    const voidlark::Content content(voidlark::ContentFolder());
    // Goes through `Content::Get()`, so it comes after `content` is made, and before the server is
    // given its copy of the options.
    options.runs = voidlark::wire::ReadRunRules();
    const voidlark::server::GameServer server(options);
    fmt::print("Listening on {}\n", server.url());
    if (options.certificate.empty() && !voidlark::IsLoopbackHost(options.host)) {
      fmt::print("Games on other machines insist on HTTPS: give --certificate and --key, or put a proxy in front.\n");
    }
    // Output to a pipe or a file is held in a buffer, and without the flush its reader could miss
    // the address for as long as the server waits below.
    std::fflush(stdout);
    int signal = 0;
    sigwait(&stopSignals, &signal);
    return 0;
  } catch (const CLI::Success& help) {
    // `--help` arrives here as an exception; `exit` prints the text and returns 0.
    // `std::exception` is its base, so that handler must come second or it would report help as a
    // failure.
    return app.exit(help);
  } catch (const std::exception& error) {
    fmt::print(stderr, "voidlark-server: {}\n", error.what());
    return 1;
  }
}
