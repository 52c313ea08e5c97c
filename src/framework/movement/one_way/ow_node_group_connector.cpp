/*
 * Keeps the link between two groups in step with their state. Enabling, disabling and the groups'
 * callbacks all lead to UpdateConnection, which compares the wanted state with isConnected_ and
 * calls Connect or Disconnect only when they differ. Connect chooses the two ends, inserts nodes
 * where needed and stores the result in connection_, from which a later Connect starts.
 */
#include "framework/movement/one_way/ow_node_group_connector.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "framework/movement/one_way/ow_node_utils.h"

namespace Lumora::Pathing {
namespace {

bool On(const Engine::Component* c) { return c && c->IsActiveAndEnabled(); }

}  // namespace

OWNodeGroup* OWNodeGroupConnector::FinalFromGroup() const {
  // A set node decides alone: if it has no group the result is null, even when fromGroup is set.
  if (fromNode) return fromNode->Group();
  return fromGroup.Get();
}

OWNodeGroup* OWNodeGroupConnector::FinalToGroup() const {
  if (toNode) return toNode->Group();
  return toGroup.Get();
}

OWNodeGroupConnection OWNodeGroupConnector::GetCurrentConnection() const {
  // While the stored bridge still has its groups, segments and nodes, the end fields are not
  // looked at; after changing them, call ResetConnection.
  if (connection_.CanConnect()) return connection_;
  OWNodeGroup* fromG = FinalFromGroup();
  OWNodeGroup* toG = FinalToGroup();
  if (!fromG || !toG) return {};
  // An end without a node gets an empty segment and so counts as invalid, which is how the cases
  // below tell a free end from a fixed one.
  OWNodeGroupConnection conn{OWNodePoint(fromG, fromNode.Get()), OWNodePoint(toG, toNode.Get())};
  bool fromValid = conn.from.IsValid(), toValid = conn.to.IsValid();
  if (!fromValid && !toValid) return OWNodeUtils::FindShortestConnection(fromG, toG);
  if (!fromValid)
    conn.from = OWNodeUtils::FindNearestPoint(conn.to.node.Get(), fromG);
  else if (!toValid)
    conn.to = OWNodeUtils::FindNearestPoint(conn.from.node.Get(), toG);
  return conn;
}

OWNodeGroupConnection OWNodeGroupConnector::PrepareConnection(OWNodeGroupConnection conn) const {
  conn.from.TryInsertNode();
  conn.to.TryInsertNode();
  return conn;
}

void OWNodeGroupConnector::Connect() {
  OWNodeGroupConnection conn = PrepareConnection(GetCurrentConnection());
  // Stored even when it cannot connect; isConnected_ then stays false, so the next
  // UpdateConnection that wants the link tries again.
  connection_ = conn;
  if (!conn.CanConnect()) return;
  conn.Connect(twoWay);
  isConnected_ = true;
}

void OWNodeGroupConnector::Disconnect() {
  connection_.Disconnect();
  isConnected_ = false;
}

void OWNodeGroupConnector::ResetConnection() {
  // Must come before the reset, which forgets the nodes whose links have to be removed.
  Disconnect();
  connection_ = {};
  UpdateConnection();
}

void OWNodeGroupConnector::UpdateConnection() {
  bool wanted = On(this) && On(FinalFromGroup()) && On(FinalToGroup());
  if (wanted && !isConnected_)
    Connect();
  else if (!wanted && isConnected_)
    Disconnect();
}

void OWNodeGroupConnector::OnGroupEnabilityChanged(OWNodeGroup*) { UpdateConnection(); }

void OWNodeGroupConnector::Listen(bool on) {
  for (Engine::Ref<OWNodeGroup>* g : {&listenedFrom_, &listenedTo_}) {
    // Removing first keeps a single subscription when Listen(true) runs twice or both ends are the
    // same group.
    if (*g) (*g)->EnabilityCallback.Remove(this, &OWNodeGroupConnector::OnGroupEnabilityChanged);
    if (on && *g) (*g)->EnabilityCallback.Add(this, &OWNodeGroupConnector::OnGroupEnabilityChanged);
  }
}

void OWNodeGroupConnector::OnLoaded() {
  listenedFrom_ = FinalFromGroup();
  listenedTo_ = FinalToGroup();
  Listen(true);
  UpdateConnection();
}

void OWNodeGroupConnector::OnDestroy() { Listen(false); }

void OWNodeGroupConnector::Describe(Engine::TypeBuilder<OWNodeGroupConnector>& type) {
  type.Base<Engine::Component>()
      .Constructor<>()
      .Field("twoWay", &OWNodeGroupConnector::twoWay)
      .Field("fromGroup", &OWNodeGroupConnector::fromGroup)
      .Field("toGroup", &OWNodeGroupConnector::toGroup)
      .Field("fromNode", &OWNodeGroupConnector::fromNode)
      .Field("toNode", &OWNodeGroupConnector::toNode)
      .Property("IsConnected", &OWNodeGroupConnector::IsConnected)
      .Method("UpdateConnection", &OWNodeGroupConnector::UpdateConnection)
      .Method("Connect", &OWNodeGroupConnector::Connect)
      .Method("Disconnect", &OWNodeGroupConnector::Disconnect)
      .Method("ResetConnection", &OWNodeGroupConnector::ResetConnection);
}

}  // namespace Lumora::Pathing
