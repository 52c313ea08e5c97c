#pragma once
// Links two node groups by the shortest bridge while the connector and both groups are active
// and enabled, splitting segments with new nodes where the bridge meets them. Each end is a
// node (which wins) or a group. The bridge is kept when it is unlinked, so that linking again
// reuses its nodes.

#include "engine/reflect/type_builder_fwd.h"
#include "engine/scene/component.h"
#include "framework/movement/one_way/ow_node_group.h"
#include "framework/movement/one_way/ow_node_point.h"

namespace Lumora::Pathing {

class OWNodeGroupConnector : public Engine::Component {
 public:
  OWNodeGroup* FinalFromGroup() const;
  OWNodeGroup* FinalToGroup() const;
  bool IsConnected() const { return isConnected_; }
  const OWNodeGroupConnection& Connection() const { return connection_; }

  void UpdateConnection();
  void Connect();
  // Unlinks what can still be unlinked; the bridge counts as down afterwards in any case.
  void Disconnect();
  void ResetConnection();
  OWNodeGroupConnection GetCurrentConnection() const;
  OWNodeGroupConnection PrepareConnection(OWNodeGroupConnection conn) const;
  void OnGroupEnabilityChanged(OWNodeGroup* group);

  static void Describe(Engine::TypeBuilder<OWNodeGroupConnector>& type);

  bool twoWay = false;
  Engine::Ref<OWNodeGroup> fromGroup, toGroup;
  Engine::Ref<OWNode> fromNode, toNode;

 protected:
  void OnLoaded() override;
  void OnEnable() override { UpdateConnection(); }
  void OnDisable() override { UpdateConnection(); }
  void OnDestroy() override;

 private:
  void Listen(bool on);

  bool isConnected_ = false;
  OWNodeGroupConnection connection_;
  Engine::Ref<OWNodeGroup> listenedFrom_, listenedTo_;
};

}  // namespace Lumora::Pathing
