#pragma once

#include <mutex>

#include "app/online_link.h"
#include "online/client/api.h"
#include "support/engine_test.h"
#include "support/test_servers.h"

namespace voidlark {

/// What must outlive the engine.
struct OnlineSurroundings {
  std::optional<OnlineLink> link;
  std::optional<ScriptedServer> scripted;
  std::mutex requests_mutex;
  std::vector<HttpRequest> requests_seen;
};

/// An engine whose server client the test connects where it likes.
class OnlineTest : protected OnlineSurroundings, public EngineTest {
 protected:
  /// An empty address starts the built-in server.
  void Connect(const std::string& server = "", const std::string& certificate = "", float timeout = 30) {
    link.emplace(OnlineSettings{server, certificate, timeout, "", "test_", "|"}, data_folder.path());
    if (!API::Instance) CreateService("online/api");
    Frames(1);
  }

  /// Connects to a server that answers by `script` and notes every request.
  void ConnectToScript(ScriptedServer::Script script) {
    scripted.emplace([this, script](const HttpRequest& request) {
      const std::scoped_lock lock(requests_mutex);
      requests_seen.push_back(request);
      return script(request);
    });
    Connect(scripted->url());
  }

  /// "VERB /path" of each request since the last call.
  std::vector<std::string> TakeRequests() {
    Background::Get().Finish(30);
    const std::scoped_lock lock(requests_mutex);
    std::vector<std::string> lines;
    for (const HttpRequest& request : std::exchange(requests_seen, {}))
      lines.push_back(request.verb + " " + request.url);
    return lines;
  }

  static void CreateService(std::string_view id) {
    Instantiate(LoadTemplate(id))->GetComponent<ISingleton>()->InitializeInstance();
  }

  template <class T>
  T Await(const Pending<T>& reply) {
    EXPECT_FALSE(reply.done()) << "a reply never arrives inside the call";
    Frames(1);
    return reply.result();
  }

  static API& api() { return *API::Instance; }
};

}  // namespace voidlark
