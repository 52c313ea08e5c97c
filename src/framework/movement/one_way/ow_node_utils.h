#pragma once
// Operations on one-way node graphs: route search, subdivision and insertion of nodes, nearest
// points and the shortest bridge between two groups.

#include <vector>

#include "engine/base/vector.h"
#include "framework/movement/one_way/ow_node.h"
#include "framework/movement/one_way/ow_node_point.h"

namespace Lumora::Pathing::OWNodeUtils {

// The route by the fewest squared distance, from and to both included; destroyed nodes are
// passed over.
bool FindPath(OWNode* from, OWNode* to, std::vector<OWNode*>* path);
// Replaces the link from -> to by a chain of new nodes no further apart than the step.
void Subdivide(OWNode* from, OWNode* to, float maxStepDistance);
// A new node at pos (under from's parent) that splits the segment, both ways where it is linked
// both ways.
OWNode* Insert(OWNode* from, OWNode* to, Engine::Vector3 pos);
void Insert(OWNode* from, OWNode* to, OWNode* toInsert);
OWNodeGroupConnection FindShortestConnection(OWNodeGroup* from, OWNodeGroup* to);
OWNodePoint FindNearestPoint(OWNode* n, OWNodeGroup* g);

}  // namespace Lumora::Pathing::OWNodeUtils
