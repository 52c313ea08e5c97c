// The debug data server on loopback: reading and replacing records over HTTP.

#include <httplib.h>

#include <future>

#include "engine/base/files.h"
#include "engine/scene/destroy.h"
#include "engine/scene/scene_object.h"
#include "loopback_http.h"
#include "plugins/base_data_stream_server.h"
#include "store_fixture.h"
#include "support/log_capture.h"

namespace PluginTesting {
namespace {

using Tarnel::BaseDataStreamServer;

// Each test puts a data server component on a scene object, asks it over loopback HTTP or by a
// direct call, and compares the answer with the record cache or the file on disk. StartServer
// configures the component and runs one frame so that it starts; Send then makes its request on a
// second thread while the calling thread keeps running frames until the reply is in. The port is
// known only after that first frame. Records and key material come from the store fixture, which
// resets them around each test. The last test starts no server and checks the peer address filter
// alone.
struct Reply {
  int status = 0;  // 0: no answer
  std::string body, type;
};

class DataServerTest : public StoreTest {
 protected:
  BaseDataStreamServer& StartServer(const std::string& module = kRecordModule,
                                    const std::string& address = "127.0.0.1") {
    // The scene object owns the component, so the returned reference is good only until that
    // object is destroyed. The settings below have to be in place before Frame(), which starts the
    // server with them.
    BaseDataStreamServer& s =
        Engine::SceneObject::Create("data").AddComponent<BaseDataStreamServer>();
    // Port 0 lets the system choose a free port, so parallel runs do not collide; ListeningPort()
    // tells which one it was.
    s.port = 0;
    s.listenAddress = address;
    s.recordModule = module;
    s.routeProbeAddress = "127.0.0.1";
    Frame();  // starts it
    return s;
  }
  // Sends from another thread while the frames run, as a developer's machine would.
  Reply Send(int port, const std::string& method, const std::string& path,
             const std::string& body = "") {
    // Captures by value, so the request thread works on its own copies of the path and body.
    auto sent = std::async(std::launch::async, [=] {
      httplib::Client client("127.0.0.1", port);
      client.set_read_timeout(5);
      // "LATIN1" is no HTTP method but this helper's name for a POST whose content type declares
      // ISO-8859-1. A name that matches none of the three is sent as a PUT.
      httplib::Result r = method == "GET"    ? client.Get(path.c_str())
                          : method == "POST" ? client.Post(path.c_str(), body, "application/json")
                          : method == "LATIN1"
                              ? client.Post(path.c_str(), body, "text/plain; charset=ISO-8859-1")
                              : client.Put(path.c_str(), body, "text/plain");
      Reply reply;
      // Without an answer r is empty and the status stays 0, which the tests use to show that a
      // port cannot be reached.
      if (r) reply = Reply{r->status, r->body, r->get_header_value("Content-Type")};
      return reply;
    });
    // Polls with a zero wait, because blocking on the future here would hold the frames still for
    // the whole request.
    EXPECT_TRUE(FramesUntil(
        [&] { return sent.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    return sent.get();
  }
};

TEST_F(DataServerTest, RecordsAreReadAndReplacedByTypeName) {
  BaseDataStreamServer& server = StartServer();
  const int port = server.ListeningPort();
  ASSERT_GT(port, 0);
  Frame();
  EXPECT_EQ(server.ShownText(), "Data host: 127.0.0.1");

  const std::filesystem::path file =
      Tarnel::LocalData::GetPath(Tarnel::LocalData::GetKey<Progress>());
  // Nothing has been saved yet, so the answer is made of the defaults of Progress, and reading it
  // must not create the file.
  Reply fresh = Send(port, "GET", "/Progress");
  EXPECT_EQ(fresh.status, 200);
  EXPECT_EQ(fresh.type, "text/html; charset=utf-8");
  EXPECT_EQ(fresh.body, R"({"coins":500,"shop":"Corner","days":[]})");
  EXPECT_FALSE(std::filesystem::exists(file));

  // The posted JSON names no shop; the read-back shows Corner, which is both the default and the
  // earlier value.
  EXPECT_EQ(Send(port, "POST", "/Progress", R"({"coins":77,"days":[3]})").body, "Successfully");
  EXPECT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(Send(port, "GET", "/Progress").body, R"({"coins":77,"shop":"Corner","days":[3]})");
  EXPECT_EQ(Progress::Cache()->coins, 77);
  // The byte E9 is é in ISO-8859-1. The record must hold it as UTF-8, the two bytes C3 A9, so the
  // body is converted by its declared charset before it is parsed.
  EXPECT_EQ(Send(port, "LATIN1", "/Progress", "{\"coins\":77,\"shop\":\"Caf\xE9\"}").body,
            "Successfully");
  EXPECT_EQ(Progress::Cache()->shop, "Caf\xC3\xA9");

  // The "<b>" would show up raw in an error text that quoted the input. The refused body also
  // leaves the cached 77 coins alone.
  Reply broken = Send(port, "POST", "/Progress", "{\"coins\": <b>");
  EXPECT_NE(broken.body.find("invalid JSON"), std::string::npos);
  EXPECT_EQ(broken.body.find('<'), std::string::npos);
  EXPECT_EQ(Progress::Cache()->coins, 77);

  // No type name, an unsupported method and an empty POST body all get the same plain "Error".
  for (auto [method, path, body] :
       {std::tuple{"GET", "/", ""}, {"PUT", "/Progress", "{}"}, {"POST", "/Progress", ""}}) {
    EXPECT_EQ(Send(port, method, path, body).body, "Error") << method << " " << path;
  }
  // The unknown name is repeated in an HTML page, so its angle brackets must come back escaped.
  EXPECT_EQ(Send(port, "GET", "/<img src=x>").body, "No record type named &lt;img src=x&gt;");
  // %2F is decoded to a slash, and the whole of ../../etc is then taken as a type name that
  // matches nothing.
  EXPECT_EQ(Send(port, "GET", "/..%2F..%2Fetc").body, "No record type named ../../etc");
}

TEST_F(DataServerTest, AFailedWriteIsNoSuccessAndTooLargeARequestIsRefused) {
  BaseDataStreamServer& server = StartServer();
  // Returning true makes the write fail at that step. The hook stays set until it is cleared, so
  // it must be reset below before anything else is saved.
  Engine::SetWriteFaultHook([](Engine::WriteStep step, const std::filesystem::path&) {
    return step == Engine::WriteStep::Write;
  });
  TestSupport::ExpectLogError("Saving Progress");
  EXPECT_EQ(Send(server.ListeningPort(), "POST", "/Progress", R"({"coins":1})").body,
            "The record could not be written");
  Engine::SetWriteFaultHook(nullptr);

  // The JSON around the filler adds 11 bytes, so the body is just over maxRequestBytes.
  Reply big = Send(server.ListeningPort(), "POST", "/Progress",
                   "{\"shop\":\"" + std::string(server.maxRequestBytes, 'a') + "\"}");
  EXPECT_EQ(big.status, 413);
}

TEST_F(DataServerTest, ARecordThatCannotBeLoadedIsReportedInsteadOfServed) {
  // The order matters: the file is written while the key is still set, then NewRun empties the
  // memory so that the record has to come from that file.
  Progress::Cache()->Save();
  NewRun();
  NoKeyMaterial none;  // the file is there, but nothing can read it
  BaseDataStreamServer& server = StartServer();
  TestSupport::ExpectLogError("key material");
  // Asks the component directly, without HTTP. Serving defaults here would pass off an unreadable
  // record as a new one.
  EXPECT_EQ(server.Answer("GET", "/Progress", ""), "The record Progress could not be loaded");
  // Closed straight after its start, before any request reached it.
  Engine::DestroyImmediate(&server.Owner());
}

TEST_F(DataServerTest, WithoutRecordTypesNothingListensAndDestroyingClosesThePort) {
  BaseDataStreamServer& idle = StartServer("Nothing");
  Frame();
  EXPECT_EQ(idle.ListeningPort(), 0);
  EXPECT_EQ(idle.ShownText(), "");

  BaseDataStreamServer& server = StartServer();
  const int port = server.ListeningPort();
  // Shows that the port did answer, so the status 0 after the destruction comes from the closing.
  EXPECT_EQ(Send(port, "GET", "/Progress").status, 200);
  Engine::DestroyImmediate(&server.Owner());
  EXPECT_EQ(Send(port, "GET", "/Progress").status, 0);
}

// The server listens on the address it is given and no other: one bound to 127.0.0.2 is not
// reached through 127.0.0.1.
TEST_F(DataServerTest, ListensOnlyOnItsAddress) {
  BaseDataStreamServer& server = StartServer(kRecordModule, "127.0.0.2");
  const int port = server.ListeningPort();
  // Without this check a server that never started would also give status 0 and pass.
  ASSERT_GT(port, 0);
  EXPECT_EQ(Send(port, "GET", "/Progress").status, 0);
  Engine::DestroyImmediate(&server.Owner());
}

TEST(DataServerPeers, OnlyThisMachineAndTheLocalNetworkAreAnswered) {
  for (auto [address, local] : {std::pair{"127.0.0.1", true},
                                {"10.1.2.3", true},
                                {"172.16.0.1", true},
                                {"172.32.0.1", false},
                                {"192.168.4.20", true},
                                {"169.254.1.1", true},
                                {"203.0.113.5", false},
                                {"::1", true},
                                {"fe80::1", true},
                                {"fd00::5", true},
                                {"2001:db8::1", false},
                                {"::ffff:192.168.1.2", true},
                                {"::ffff:1.2.3.4", false},
                                {"not an address", false}}) {
    EXPECT_EQ(BaseDataStreamServer::IsLocalPeer(address), local) << address;
  }
}

}  // namespace
}  // namespace PluginTesting
