/*
 * Strips trailing slashes from the server address, passes it to Reachability and sends requests
 * through the shared client.
 */
#include "platform/net/network.h"

#include <utility>

#include "platform/net/reachability.h"

namespace voidlark {

Network::Network(std::string serverUrl, HttpClient::Options options)
    : server_url_(std::move(serverUrl)), client_(std::make_shared<HttpClient>(std::move(options))) {
  while (server_url_.ends_with('/')) server_url_.pop_back();
  Reachability::SetServer(server_url_);
}

Pending<HttpReply> Network::Send(HttpRequest request) { return Background::Run(Prepare(std::move(request))); }

std::function<HttpReply()> Network::Prepare(HttpRequest request) {
  // Holds its own share of the client, which therefore outlives the Network while a worker still
  // uses it.
  return [client = Get().client_, request = std::move(request)] { return client->Send(request, Background::stopping); };
}

}  // namespace voidlark
