// The socket connection against the real socket session server on loopback: connecting with its
// query, messages both ways bound by their types, ill-formed packets, reconnecting, and TLS with
// the certificate and host name checked.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <memory>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/reflect/bool_list.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_types.h"
#include "framework/core/runtime_fixture.h"
#include "sdk/socket/messages.h"
#include "sdk/socket/register_types.h"
#include "sdk/socket/socket_connection.h"
#include "socket_peer.h"
#include "support/facility.h"
#include "support/log_capture.h"

namespace SocketTesting {
namespace {

using namespace Korvo;
using nlohmann::json;

// A registered object: one handler bound by its parameter's message type, one by its own
// attribute, one for the connection notices.
struct Listener {
  std::vector<std::string> sessions, shouts;
  std::vector<ConnectionEvents> notices;
  void OnGameSession(std::shared_ptr<Message::SCGameSession> m) { sessions.push_back(m->id); }
  void Shout(std::string text) { shouts.push_back(text); }
  void OnConnection(ConnectionEvents e) { notices.push_back(e); }
  // An Attr belongs to the Method named just before it, so the order of this chain matters:
  // "shout" must follow Shout, whose plain string parameter names no event by itself.
  static void Describe(Engine::TypeBuilder<Listener>& type) {
    type.Method("OnGameSession", &Listener::OnGameSession)
        .Method("Shout", &Listener::Shout)
        .Attr(EventIO, std::string("shout"))
        .Method("OnConnection", &Listener::OnConnection);
  }
};

// It can be serialized but has no EventIO attribute, so Send finds no event name for it; the test
// uses it for the unknown-event line.
struct Untagged {
  int n = 1;
  static void Describe(Engine::TypeBuilder<Untagged>& type) {
    type.Attr("Serializable").Constructor<>().Field("n", &Untagged::n);
  }
};

class SocketConnectionTest : public CoreTesting::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    if (std::string missing = SocketPeer::Missing(); !missing.empty())
      MIROU_SKIP_WITHOUT("the socket peer: " + missing);
    Engine::SceneTypes::RegisterTypes();
    SocketTypes::RegisterTypes();
  }

  // The address must be in place before the frame that starts the component, since the first
  // connection attempt is made with it.
  SocketConnection& Make(const std::string& address) {
    SocketConnection& c = Engine::SceneObject::Create("socket").AddComponent<SocketConnection>();
    c.serverAddress = address;
    SocketTesting::Frame();  // starts it
    return c;
  }
};

TEST_F(SocketConnectionTest, MessagesGoBothWaysAndTheSessionComesBackAfterADrop) {
  SocketPeer peer;
  ASSERT_TRUE(peer.Running());
  SocketConnection& c = Make("http://127.0.0.1:" + std::to_string(peer.Port()) + "/socket.io/");
  auto listener = std::make_shared<Listener>();
  c.Register(Engine::Value::From(listener));
  c.headers["k"] = "a b&c";  // read at the next connection attempt only

  // The server's line is awaited first and the client's own state after it, because the two sides
  // learn of the connection at different moments.
  auto connection = peer.WaitFor(Seen("connection"));
  ASSERT_TRUE(connection);
  ASSERT_TRUE(Until([&] { return c.IsConnected(); }));
  EXPECT_EQ(listener->notices, (std::vector<ConnectionEvents>{ConnectionEvents::Connected}));
  const std::string firstId = c.GetSocketManager()->GetSocket().Id();
  EXPECT_EQ(json::parse(*connection)["id"], firstId);
  // The component stores its session id among its own headers. That is how the next attempt's
  // query comes to carry the id of the session that was lost.
  EXPECT_EQ(c.headers["session"], firstId);

  auto session = std::make_shared<Message::CSGameSession>();
  // 1.5 has an exact binary form, so the float survives the trip through JSON and can be compared
  // with ==.
  session->sessionTime = 1.5f;
  session->sessionId = "s";
  session->actions = {1, 2};
  // No event name is given here: Send takes it from the message's type, and the peer sees
  // "game_session". The "flags" call below passes its name, as a plain list has none.
  c.Send(Engine::Value::From(session));
  auto sent = peer.WaitFor(Seen("game_session"));
  ASSERT_TRUE(sent);
  const json args = json::parse(*sent)["args"][0];
  EXPECT_EQ(args["sessionTime"], 1.5);
  EXPECT_EQ(args["actions"], json::array({1, 2}));
  EXPECT_EQ(args["sessionId"], "s");
  ASSERT_TRUE(Until([&] { return !listener->sessions.empty(); }));
  EXPECT_EQ(listener->sessions[0], "s-0");

  // Lists of truth values travel as JSON arrays too.
  c.Send("flags", Engine::Value::From(std::vector<bool>{true, false}));
  // std::vector<bool> packs its elements and cannot hand out a bool& to them, so code written for
  // ordinary vectors does not cover it.
  auto flags = peer.WaitFor(Seen("flags"));
  ASSERT_TRUE(flags);
  EXPECT_EQ(json::parse(*flags)["args"][0], json::array({true, false}));

  // Emit takes arguments that are already JSON, hence the inner quotes; the handler receives the
  // bare text hello.
  c.GetSocketManager()->GetSocket().Emit("shout", {"\"hello\""});
  ASSERT_TRUE(Until([&] { return !listener->shouts.empty(); }));
  EXPECT_EQ(listener->shouts[0], "hello");

  // An ill-formed packet is dropped with a line, and the session goes on.
  std::vector<std::string> warnings;
  // Both levels go into one list, so the last entry is the newest line of either level.
  Engine::Log::AddSink([&](const Engine::LogEntry& e) {
    if (e.level == Engine::LogLevel::Warning || e.level == Engine::LogLevel::Info)
      warnings.push_back(e.message);
  });
  c.GetSocketManager()->GetSocket().Emit("garble", {});
  ASSERT_TRUE(Until([&] {
    return std::any_of(warnings.begin(), warnings.end(), [](const std::string& w) {
      return w.find("ill-formed") != std::string::npos;
    });
  }));
  c.Send(Engine::Value::From(std::make_shared<Untagged>()));
  // No frame runs between Send and this check, so the line has to be logged within the call
  // itself.
  EXPECT_EQ(warnings.back(), "Emit unknown event: Untagged");

  // The server cuts the line: the socket comes back by itself, with its last id in the query.
  int reconnects = 0;
  // The callback is added in the listener's name, so UnRegister below removes it along with the
  // reflected handlers and the count stays at 1.
  c.AddCallback(Engine::Value::From(listener), "reconnect",
                [&](Socket&, const SocketPacket&, const SocketArguments&) { ++reconnects; });
  c.GetSocketManager()->GetSocket().Emit("drop", {});
  // The comparison of ids makes sure that the line belongs to a new session and not to the first
  // one.
  auto again = peer.WaitFor([&](const std::string& line) {
    return Seen("connection")(line) && json::parse(line)["id"] != firstId;
  });
  ASSERT_TRUE(again);
  const json query = json::parse(*again)["query"];
  EXPECT_EQ(query["session"], firstId);
  // Sent unescaped, the & would end the value and the server would read only "a b".
  EXPECT_EQ(query["k"], "a b&c");
  ASSERT_TRUE(Until([&] { return reconnects == 1; }));
  EXPECT_TRUE(c.IsConnected());
  EXPECT_EQ(listener->notices, (std::vector<ConnectionEvents>{ConnectionEvents::Connected,
                                                              ConnectionEvents::Disconnected,
                                                              ConnectionEvents::Connected}));

  // Once unregistered, none of the object's handlers is called.
  c.UnRegister(Engine::Value::From(listener));
  c.GetSocketManager()->GetSocket().Emit("shout", {"\"again\""});
  c.GetSocketManager()->GetSocket().Emit("drop", {});
  ASSERT_TRUE(Until([&] { return reconnects == 1 && c.IsConnected(); }));
  // The condition above can hold before the drop has taken effect. Fifty more frames, at least 100
  // ms, give a handler that was wrongly kept the time to run.
  for (int i = 0; i < 50; ++i) SocketTesting::Frame();
  EXPECT_EQ(listener->shouts.size(), 1u);
  EXPECT_EQ(listener->notices.size(), 3u);
}

TEST_F(SocketConnectionTest, ASecureSessionTrustsOnlyItsCertificateAndName) {
  const std::string key = Engine::DataPaths::InData("peer.key").string();
  const std::string cert = Engine::DataPaths::InData("peer.pem").string();
  // openssl does not create folders, so this one must exist before the command writes the key and
  // certificate.
  std::filesystem::create_directories(Engine::DataPaths::DataFolder());
  // The certificate is self-signed, so it is trusted only where it is itself given as the CA file.
  // It names localhost and no IP address, and -nodes leaves the key without a passphrase that node
  // would have to ask for.
  const std::string make =
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj "
      "/CN=localhost -addext subjectAltName=DNS:localhost -keyout '" +
      key + "' -out '" + cert + "' 2>/dev/null";
  ASSERT_EQ(std::system(make.c_str()), 0);
  SocketPeer peer(key, cert);
  ASSERT_TRUE(peer.Running());
  const std::string port = std::to_string(peer.Port());

  struct Try {
    const char* host;
    bool trusted;
    bool connects;
  };
  // Only the first case meets both conditions. The second has the right name but no CA file; the
  // third trusts the certificate but connects by an address that it does not name.
  for (const Try& t : {Try{"localhost", true, true}, Try{"localhost", false, false},
                       Try{"127.0.0.1", true, false}}) {
    SocketConnection& c = Engine::SceneObject::Create("tls").AddComponent<SocketConnection>();
    c.serverAddress = std::string("wss://") + t.host + ":" + port + "/socket.io/";
    if (t.trusted) c.caFile = cert;
    int errors = 0;
    SocketTesting::Frame();
    c.AddCallback(Engine::Value::From(&c), SocketEventType::Error,
                  [&](Socket&, const SocketPacket&, const SocketArguments&) { ++errors; });
    // Either outcome ends the wait, and running out of time fails here, so a connection that never
    // settled is not taken for a refused one.
    EXPECT_TRUE(Until([&] { return c.IsConnected() || errors > 0; })) << t.host;
    EXPECT_EQ(c.IsConnected(), t.connects) << t.host << " trusted " << t.trusted;
    // The callback holds a reference to errors, which ends with this pass of the loop, so the
    // component has to go first.
    Engine::DestroyImmediate(&c.Owner());
  }
}

}  // namespace
}  // namespace SocketTesting
