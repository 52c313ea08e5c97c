/*
 * Ties a socket manager to the life of a scene component and turns incoming JSON events into calls
 * of reflected methods. OnStart builds the manager, adds the component's own handlers and then
 * registers the component itself; before that, Send, Register and AddCallback return without
 * effect. Connect opens the wire and OnUpdate polls it, which is when arrived events reach the
 * handlers. In the other direction, Send turns a record into JSON and emits it as the single
 * argument of its event. The map callbacks keeps handler ids by object address, so UnRegister can
 * take off one object's handlers and leave the rest.
 */
#include "sdk/socket/socket_connection.h"

#include <exception>

#include "engine/base/log.h"
#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/scene_object.h"
#include "framework/tools/json_serializer.h"

namespace Korvo {

using Engine::Value;

// The name is the first argument of the type's attribute. Without the attribute the result is
// nullopt, which Send logs and Register takes as "not a message type".
std::optional<std::string> EventNameOf(const Engine::Type& type) {
  if (const Engine::Attribute* a = type.FindAttribute(EventIO)) return a->Argument(0).ToString();
  return std::nullopt;
}

namespace {

// The i-th argument's JSON read into each parameter's type; a method without parameters gets
// none. A record that arrives as JSON null stays empty.
std::vector<Value> Convert(const Engine::Member& method, const SocketArguments& args) {
  std::vector<Value> values;
  const Lumora::JsonSerializer json;
  const auto parameters = method.Parameters();
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const Engine::Type& type = *parameters[i].type;
    // The parameter count decides, not the argument count: with two parameters and one argument,
    // the second gets a null of its own type; with one parameter and three arguments, the last two
    // are ignored.
    values.push_back(i < args.size() ? json.Deserialize(args[i], type) : Value::Null(&type));
  }
  return values;
}

// The handler keeps its own copy of the Value but only a pointer to the method, so the reflected
// member must outlive the handler.
SocketHandler CallMethod(Value target, const Engine::Member* method) {
  return [target, method](Socket&, const SocketPacket&, const SocketArguments& args) {
    method->Invoke(target, Convert(*method, args));
  };
}

// The event is fixed when the handler is made, because the socket's notice arguments do not say
// which kind of notice it was.
SocketHandler CallWith(Value target, const Engine::Member* method, ConnectionEvents e) {
  return [target, method, e](Socket&, const SocketPacket&, const SocketArguments&) {
    method->Invoke(target, {Value::From(e)});
  };
}

}  // namespace

void SocketConnection::OnCreate() { Engine::SceneManager::DontDestroyOnLoad(Owner()); }

// The manager has to exist first: Connect returns at once without one.
void SocketConnection::OnStart() {
  InitConnection();
  if (autoConnect) Connect();
}

// Handlers run inside this call, so without updates nothing is received, and even the join that
// follows an opened wire is not sent.
void SocketConnection::OnUpdate() {
  if (socketManager) socketManager->Poll();
}

std::vector<std::pair<std::string, std::string>> SocketConnection::Query() const {
  return {headers.begin(), headers.end()};
}

void SocketConnection::InitConnection() {
  SocketOptions options;
  // Opening is left to Connect. If the manager opened itself here, a component with autoConnect
  // off would connect all the same.
  options.autoConnect = false;
  options.additionalQueryParams = Query();
  options.caFile = caFile;
  socketManager = std::make_unique<SocketManager>(serverAddress, options);
  Socket& socket = socketManager->GetSocket();
  // These lambdas call virtual methods, so a subclass's override, such as ServerLogger's
  // OnServerConnect, is what runs. They are added before Register, and handlers run in the order
  // they were added, so isConnected and the session header are already updated when registered
  // methods hear of a connection.
  socket.On(SocketEventType::Connect,
            [this](Socket& s, const SocketPacket& p, const SocketArguments& a) {
              OnServerConnect(s, p, a);
            });
  socket.On(SocketEventType::Disconnect,
            [this](Socket& s, const SocketPacket& p, const SocketArguments& a) {
              OnServerDisconnect(s, p, a);
            });
  socket.On(SocketEventType::Error, [this](Socket& s, const SocketPacket& p,
                                           const SocketArguments& a) { OnError(s, p, a); });
  // The manager raises this named event itself, after the Connect notice, when the socket joins
  // again; OnServerConnect has therefore run before OnReconnect.
  socket.On("reconnect", [this](Socket& s, const SocketPacket& p, const SocketArguments& a) {
    OnReconnect(s, p, a);
  });
  Register(Value::From(this));
}

void SocketConnection::Connect() {
  // The manager is checked before the flag is set, so a call made too early does not use up the
  // single opening.
  if (connect || !socketManager) return;
  connect = true;
  socketManager->Open();
}

// The manager and its handlers stay. Records sent after this go into the manager's buffer.
void SocketConnection::Disconnect() {
  if (socketManager) socketManager->Close();
}

void SocketConnection::Send(const Value& obj) {
  // The null test must come first, as the event name is read from the record's type.
  if (obj.IsNull() || !socketManager) return;
  std::optional<std::string> name = EventNameOf(*obj.GetType());
  if (!name) {
    Engine::Log::Info("Emit unknown event: " + obj.GetType()->Name());
    return;
  }
  Send(*name, obj);
}

void SocketConnection::Send(const std::string& eventName, const Value& obj) {
  if (obj.IsNull() || !socketManager) return;
  const std::string json = Lumora::JsonSerializer().Serialize(obj, *obj.GetType(), -1);
  socketManager->GetSocket().Emit(eventName, {json});
}

void SocketConnection::Register(const Value& obj) {
  // An object is bound once: a second call with the same address would otherwise add every handler
  // again and each event would reach it twice.
  if (obj.IsNull() || !socketManager || callbacks.contains(obj.Address())) return;
  std::vector<CallbackInfo>& infos = callbacks[obj.Address()];
  Socket& socket = socketManager->GetSocket();
  const auto methods =
      obj.GetType()->GetMembers(Engine::MemberKind::Method, Engine::Instance | Engine::Public);
  for (const Engine::Member* m : methods) {
    if (!m->IsPublic() || m->ValueType()->Kind() != Engine::TypeKind::Void) continue;
    const auto parameters = m->Parameters();
    std::optional<std::string> eventName;
    // A name on the method wins over one on its parameter's type, and it also allows a method with
    // no parameter or several.
    if (const Engine::Attribute* a = m->FindAttribute(EventIO)) {
      eventName = a->Argument(0).ToString();
    } else if (parameters.size() == 1) {
      eventName = EventNameOf(*parameters[0].type);
    }
    if (eventName) {
      // The event type stored beside a name is only a filler; the name and the id identify the
      // handler.
      infos.push_back(
          {eventName, SocketEventType::Connect, socket.On(*eventName, CallMethod(obj, m))});
    } else if (parameters.size() == 1 &&
               parameters[0].type == &Engine::TypeOf<ConnectionEvents>()) {
      // One such method gets three handlers, one for each notice, and three ids are kept. A lost
      // connection, for example, calls it with Disconnected through the second.
      const std::pair<SocketEventType, ConnectionEvents> kinds[] = {
          {SocketEventType::Connect, ConnectionEvents::Connected},
          {SocketEventType::Disconnect, ConnectionEvents::Disconnected},
          {SocketEventType::Error, ConnectionEvents::Error}};
      for (auto [type, e] : kinds)
        infos.push_back({std::nullopt, type, socket.On(type, CallWith(obj, m, e))});
    }
  }
}

void SocketConnection::UnRegister(const Value& obj) {
  auto found = callbacks.find(obj.Address());
  if (found == callbacks.end()) return;
  if (socketManager) {
    // Handlers are removed by id and not by name, because other objects may listen to the same
    // event.
    for (const CallbackInfo& info : found->second) socketManager->GetSocket().Off(info.Callback);
  }
  callbacks.erase(found);
}

void SocketConnection::AddCallback(const Value& obj, const std::string& eventName,
                                   SocketHandler callback) {
  // Without a manager the callback is dropped, not kept for later.
  if (!socketManager) return;
  HandlerId id = socketManager->GetSocket().On(eventName, std::move(callback));
  // The id is filed under the object, so UnRegister removes this callback along with the methods
  // bound by Register.
  callbacks[obj.Address()].push_back({eventName, SocketEventType::Connect, id});
}

void SocketConnection::AddCallback(const Value& obj, SocketEventType eventType,
                                   SocketHandler callback) {
  if (!socketManager) return;
  HandlerId id = socketManager->GetSocket().On(eventType, std::move(callback));
  callbacks[obj.Address()].push_back({std::nullopt, eventType, id});
}

void SocketConnection::OnServerConnect(Socket& socket, const SocketPacket&,
                                       const SocketArguments&) {
  // The manager sets the socket's id before it raises Connect, so it can be read here. Passing the
  // query on makes the next connection attempt carry this session id.
  headers["session"] = socket.Id();
  if (socketManager) socketManager->SetQuery(Query());
  isConnected = true;
}

void SocketConnection::OnReconnect(Socket&, const SocketPacket&, const SocketArguments&) {
  isConnected = true;
}

void SocketConnection::OnServerDisconnect(Socket&, const SocketPacket&, const SocketArguments&) {
  // The session header is kept, so a reconnection still presents the last id.
  isConnected = false;
}

void SocketConnection::OnError(Socket&, const SocketPacket&, const SocketArguments&) {}

void SocketConnection::OnQuit() { quitting = true; }

void SocketConnection::OnDestroy() {
  // The session ends with the component: a connection left open would outlive its handlers.
  if (socketManager) socketManager->Close();
  // Freed only after Close, which raises Disconnect on the manager's own socket. From here on Send
  // and AddCallback find null and return.
  socketManager.reset();
}

void SocketConnection::Describe(Engine::TypeBuilder<SocketConnection>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("serverAddress", &SocketConnection::serverAddress)
      .Field("autoConnect", &SocketConnection::autoConnect)
      .Field("caFile", &SocketConnection::caFile)
      .Field("headers", &SocketConnection::headers)
      .Method("Connect", &SocketConnection::Connect)
      .Method("Disconnect", &SocketConnection::Disconnect)
      .Property("IsConnected", &SocketConnection::IsConnected);
}

}  // namespace Korvo
