/*
 * Registers the connection's event enum, the two socket classes and the message records under one
 * module name.
 */
#include "sdk/socket/register_types.h"

#include "engine/reflect/type.h"
#include "engine/reflect/type_builder.h"
#include "sdk/socket/messages.h"
#include "sdk/socket/server_logger.h"
#include "sdk/socket/socket_connection.h"

namespace Korvo::SocketTypes {

void RegisterTypes() {
  // A local object that lives to the end of the function, so the registrations below,
  // RegisterMessages() included, happen while it exists.
  Engine::TypeRegistry::ModuleScope module("Korvo.Socket");
  Engine::TypeBuilder<ConnectionEvents>()
      .Name("Korvo.ConnectionEvents")
      .Entry("Connected", ConnectionEvents::Connected)
      .Entry("Disconnected", ConnectionEvents::Disconnected)
      .Entry("Error", ConnectionEvents::Error);
  Engine::Register<SocketConnection>();
  Engine::Register<ServerLogger>();
  Message::RegisterMessages();
}

}  // namespace Korvo::SocketTypes
