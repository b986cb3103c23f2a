/*
 * Supplies network tests with a self-signed certificate in PEM files, an HTTP server that answers
 * from a callback, and a socket that listens without ever accepting. Both servers bind to loopback
 * on a port that the system picks, and build their URL from it. Their constructors return only
 * when clients can connect.
 */
#include "support/test_servers.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace voidlark {

TestCertificate::TestCertificate(const std::filesystem::path& stem, const char* subject)
    : certificate(stem.string() + ".pem"), key(stem.string() + ".key") {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pair(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), X509_free);
  X509_set_version(x509.get(), X509_VERSION_3);
  // The validity starts 60 seconds in the past and ends 3600 seconds ahead, so the certificate is
  // good for an hour after it is made.
  X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
  X509_set_pubkey(x509.get(), pair.get());
  X509_NAME* name = X509_get_subject_name(x509.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  // Issuer and subject are the same name, and the key that signs below is the certificate's own:
  // that makes it self-signed.
  X509_set_issuer_name(x509.get(), name);
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject);
  X509_add_ext(x509.get(), names, -1);
  X509_EXTENSION_free(names);
  // Signing comes last because the signature covers the fields and the extension set above.
  X509_sign(x509.get(), pair.get(), EVP_sha256());

  using File = std::unique_ptr<BIO, decltype(&BIO_free)>;
  PEM_write_bio_X509(File(BIO_new_file(certificate.c_str(), "w"), BIO_free).get(), x509.get());
  PEM_write_bio_PrivateKey(File(BIO_new_file(key.c_str(), "w"), BIO_free).get(), pair.get(), nullptr, nullptr, 0,
                           nullptr, nullptr);
}

ScriptedServer::ScriptedServer(Script script) : http_(std::make_unique<httplib::Server>()) {
  const httplib::Server::Handler answer = [script](const httplib::Request& request, httplib::Response& response) {
    const HttpReply reply =
        script({request.method, request.target, {{"Token", request.get_header_value("Token")}}, request.body});
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
  };
  // A connection closes after one request, so no worker is left waiting on an idle one.
  http_->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer).set_keep_alive_max_count(1);
  url_ = fmt::format("http://127.0.0.1:{}", http_->bind_to_any_port("127.0.0.1"));
  // The port is bound already, so the thread only has to accept. The wait below makes sure that an
  // early destructor does not call stop() before there is a loop to end.
  listener_ = std::thread([this] { http_->listen_after_bind(); });
  while (!http_->is_running()) std::this_thread::yield();
}

ScriptedServer::~ScriptedServer() {
  // stop() makes listen_after_bind return, without which the join would wait forever.
  http_->stop();
  listener_.join();
}

SilentServer::SilentServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The system completes connections into the backlog although nothing here calls accept, so a
  // client connects and then waits for a reply in vain.
  if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0) throw std::runtime_error("no free port");
  // The address was bound with port 0; this call fills in the port that the system chose.
  getsockname(socket_, generic, &size);
  url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

SilentServer::~SilentServer() { close(socket_); }

}  // namespace voidlark
